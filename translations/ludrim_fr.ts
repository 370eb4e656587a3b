<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AnalysisChart</name>
    <message>
        <source>%1 is not the chart module</source>
        <translation>%1 n&apos;est pas le module du graphique</translation>
    </message>
    <message>
        <source>%1 was not found in %2</source>
        <translation>%1 est introuvable dans %2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>bordeaux</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>bleu marine</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>bleu canard</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argent</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>vert citron</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>presque %1</translation>
    </message>
</context>
<context>
    <name>ConfirmAction</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>ParseCommandLine</name>
    <message>
        <source>Dudeza Ludrim: an intriguing mathematical game of skill for all age ranges.</source>
        <translation>Dudeza Ludrim&#xa0;: un jeu de réflexion captivant avec des nombres, pour tous les âges.</translation>
    </message>
    <message>
        <source>A saved game (.lgf) to open in the game window.</source>
        <translation>Une partie enregistrée (.lgf) à ouvrir dans la fenêtre de jeu.</translation>
    </message>
    <message>
        <source>[game-file]</source>
        <translation>[fichier-de-partie]</translation>
    </message>
    <message>
        <source>Only one game file can be opened.</source>
        <translation>Un seul fichier de partie peut être ouvert.</translation>
    </message>
    <message>
        <source>game-file</source>
        <translation>fichier-de-partie</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>Unable to write to %s</source>
        <translation>Impossible d&apos;écrire dans %s</translation>
    </message>
</context>
<context>
    <name>TLudrim</name>
    <message>
        <source>Are you sure you wish to change the size of the game - This will reset your game!</source>
        <translation>Voulez-vous vraiment changer la taille du plateau&#xa0;? Votre partie sera réinitialisée&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TLudrimAccessible</name>
    <message>
        <source>take</source>
        <translation>prendre</translation>
    </message>
    <message>
        <source>take this cell</source>
        <translation>prendre cette case</translation>
    </message>
    <message>
        <source>can be taken</source>
        <translation>peut être prise</translation>
    </message>
    <message>
        <source>the hint</source>
        <translation>l&apos;indice</translation>
    </message>
    <message>
        <source>Board, %1 by %2</source>
        <translation>Plateau, %1 sur %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>%1, taken</source>
        <translation>%1, prise</translation>
    </message>
    <message>
        <source>%1, marker</source>
        <translation>%1, marqueur</translation>
    </message>
</context>
<context>
    <name>TLudrimAnnouncer</name>
    <message>
        <source>%1 took row %2, column %3, %4</source>
        <translation>%1 a pris la case ligne %2, colonne %3, %4</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Indice&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 took row %2, column %3: %4; score %5 to %6</source>
        <translation>%1 a pris ligne %2, colonne %3&#xa0;: %4&#xa0;; score %5 à %6</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>Au tour de %1</translation>
    </message>
    <message>
        <source>%1 has resigned</source>
        <translation>%1 a abandonné</translation>
    </message>
    <message>
        <source>%1 drawn with %2</source>
        <translation>%1 fait match nul avec %2</translation>
    </message>
    <message>
        <source>%1 beat %2</source>
        <translation>%1 bat %2</translation>
    </message>
    <message>
        <source>Stopped!</source>
        <translation>Arrêtée&#xa0;!</translation>
    </message>
    <message>
        <source>Game over: %1; final score %2 to %3</source>
        <translation>Partie terminée&#xa0;: %1&#xa0;; score final %2 à %3</translation>
    </message>
    <message>
        <source>%1: %2, %3: %4</source>
        <translation>%1&#xa0;: %2, %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>last cell value: %1</source>
        <translation>dernière valeur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Game over: %1</source>
        <translation>Partie terminée&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1&apos;s turn, moves available: %2</source>
        <translation>Au tour de %1, coups possibles&#xa0;: %2</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>colonne %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TLudrimFile</name>
    <message>
        <source>The move record is unreadable</source>
        <translation>La liste des coups est illisible</translation>
    </message>
    <message>
        <source>Not a valid %s game file</source>
        <translation>Ce n&apos;est pas un fichier de partie %s valide</translation>
    </message>
    <message>
        <source>Invalid game file or game player too old</source>
        <translation>Fichier de partie non valide ou programme de jeu trop ancien</translation>
    </message>
    <message>
        <source>Invalid date value</source>
        <translation>Date non valide</translation>
    </message>
    <message>
        <source>Invalid player value</source>
        <translation>Joueur non valide</translation>
    </message>
    <message>
        <source>Invalid game type</source>
        <translation>Type de jeu non valide</translation>
    </message>
    <message>
        <source>Invalid score value</source>
        <translation>Score non valide</translation>
    </message>
    <message>
        <source>Invalid current position value</source>
        <translation>Position du marqueur non valide</translation>
    </message>
    <message>
        <source>Invalid cell details found in game file</source>
        <translation>Cases non valides dans le fichier de partie</translation>
    </message>
    <message>
        <source>Cannot save game. %s</source>
        <translation>Impossible d&apos;enregistrer la partie. %s</translation>
    </message>
</context>
<context>
    <name>TLudrimHistory</name>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>The game could not be kept in the history: %1</source>
        <translation>La partie n&apos;a pas pu être gardée dans l&apos;historique&#xa0;: %1</translation>
    </message>
    <message>
        <source>The history of games cannot be opened: %1</source>
        <translation>L&apos;historique des parties ne peut pas être ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>The history of games in %1 was written by a newer version of Ludrim. It is left as it is, and no game is added to it until that version is used again.</source>
        <translation>L&apos;historique des parties dans %1 a été écrit par une version plus récente de Ludrim. Il est laissé tel quel, et aucune partie n&apos;y est ajoutée jusqu&apos;à ce que cette version soit de nouveau utilisée.</translation>
    </message>
    <message>
        <source>The history of games was damaged. It has been kept as %1 and a new history begun.</source>
        <translation>L&apos;historique des parties était endommagé. Il a été gardé sous %1 et un nouvel historique a été commencé.</translation>
    </message>
</context>
<context>
    <name>TLudrimLevel</name>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
</context>
<context>
    <name>TLudrimNet</name>
    <message>
        <source>There is no game to offer</source>
        <translation>Il n&apos;y a aucune partie à proposer</translation>
    </message>
    <message>
        <source>The join code is not six digits</source>
        <translation>Le code d&apos;accès n&apos;a pas six chiffres</translation>
    </message>
    <message>
        <source>The other side did not finish the handshake within %1 s</source>
        <translation>L&apos;autre programme ne s&apos;est pas présenté dans les %1 s</translation>
    </message>
    <message>
        <source>A connection that did not speak the game&apos;s protocol was turned away: %1</source>
        <translation>Une connexion qui ne parlait pas le protocole du jeu a été refusée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The other side did not begin with a hello</source>
        <translation>L&apos;autre programme n&apos;a pas commencé par se présenter</translation>
    </message>
    <message>
        <source>The join code is wrong</source>
        <translation>Le code d&apos;accès est incorrect</translation>
    </message>
    <message>
        <source>A new game came without being asked for</source>
        <translation>Une nouvelle partie est arrivée sans avoir été demandée</translation>
    </message>
    <message>
        <source>A message came out of order</source>
        <translation>Un message est arrivé dans le désordre</translation>
    </message>
    <message>
        <source>A message came before the game began</source>
        <translation>Un message est arrivé avant le début de la partie</translation>
    </message>
    <message>
        <source>A move came after the game had ended</source>
        <translation>Un coup est arrivé après la fin de la partie</translation>
    </message>
    <message>
        <source>A move came out of turn</source>
        <translation>Un coup est arrivé hors tour</translation>
    </message>
    <message>
        <source>The other side sent a move the rules do not allow</source>
        <translation>L&apos;autre joueur a envoyé un coup que les règles n&apos;autorisent pas</translation>
    </message>
    <message>
        <source>The other side&apos;s board differs from this one</source>
        <translation>Le plateau de l&apos;autre joueur diffère de celui-ci</translation>
    </message>
    <message>
        <source>A resignation came after the game had ended</source>
        <translation>Un abandon est arrivé après la fin de la partie</translation>
    </message>
    <message>
        <source>A resignation came out of turn</source>
        <translation>Un abandon est arrivé hors tour</translation>
    </message>
    <message>
        <source>An answer came to a question nobody asked</source>
        <translation>Une réponse est arrivée à une question que personne n&apos;a posée</translation>
    </message>
    <message>
        <source>The other side closed the connection</source>
        <translation>L&apos;autre programme a fermé la connexion</translation>
    </message>
    <message>
        <source>Nothing was heard from the other side for %1 s</source>
        <translation>Aucune nouvelle de l&apos;autre programme depuis %1 s</translation>
    </message>
    <message>
        <source>The connection was cut</source>
        <translation>La connexion a été coupée</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; is missing</source>
        <translation>Le champ «&#xa0;%1&#xa0;» manque</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; is not a whole number</source>
        <translation>Le champ «&#xa0;%1&#xa0;» n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; is out of range</source>
        <translation>Le champ «&#xa0;%1&#xa0;» est hors limites</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; is not a text</source>
        <translation>Le champ «&#xa0;%1&#xa0;» n&apos;est pas un texte</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; is too long</source>
        <translation>Le champ «&#xa0;%1&#xa0;» est trop long</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; is not yes or no</source>
        <translation>Le champ «&#xa0;%1&#xa0;» n&apos;est ni oui ni non</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; is not a list</source>
        <translation>Le champ «&#xa0;%1&#xa0;» n&apos;est pas une liste</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; is not a map</source>
        <translation>Le champ «&#xa0;%1&#xa0;» n&apos;est pas une table</translation>
    </message>
    <message>
        <source>The message has a field its type does not have</source>
        <translation>Le message a un champ que son type n&apos;a pas</translation>
    </message>
    <message>
        <source>The field &apos;cells&apos; does not fit the board</source>
        <translation>Le champ «&#xa0;cells&#xa0;» ne correspond pas au plateau</translation>
    </message>
    <message>
        <source>The marker&apos;s cell holds a value</source>
        <translation>La case du marqueur contient une valeur</translation>
    </message>
    <message>
        <source>The field &apos;scores&apos; does not hold two scores</source>
        <translation>Le champ «&#xa0;scores&#xa0;» ne contient pas deux scores</translation>
    </message>
    <message>
        <source>The field &apos;record&apos; holds something that is not a move</source>
        <translation>Le champ «&#xa0;record&#xa0;» contient autre chose qu&apos;un coup</translation>
    </message>
    <message>
        <source>The other side speaks another version of the game&apos;s protocol (%1; this program speaks %2)</source>
        <translation>L&apos;autre programme parle une autre version du protocole du jeu (%1&#xa0;; ce programme parle %2)</translation>
    </message>
    <message>
        <source>The message is not valid CBOR</source>
        <translation>Le message n&apos;est pas du CBOR valide</translation>
    </message>
    <message>
        <source>The message is not a map</source>
        <translation>Le message n&apos;est pas une table</translation>
    </message>
    <message>
        <source>Unknown message type &apos;%1&apos;</source>
        <translation>Type de message inconnu&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The message is longer than 64 KiB</source>
        <translation>Le message dépasse 64 Kio</translation>
    </message>
    <message>
        <source>The other side&apos;s record does not follow the rules; this game is kept as it was</source>
        <translation>La liste des coups de l&apos;autre joueur ne respecte pas les règles&#xa0;; cette partie reste telle quelle</translation>
    </message>
    <message>
        <source>The other side&apos;s record holds moves of your player that you did not make; this game is kept as it was</source>
        <translation>La liste des coups de l&apos;autre joueur vous attribue des coups que vous n&apos;avez pas joués&#xa0;; cette partie reste telle quelle</translation>
    </message>
    <message>
        <source>The other side&apos;s record says that your player gave up, which you did not; this game is kept as it was</source>
        <translation>La liste des coups de l&apos;autre joueur indique que vous avez abandonné, alors que ce n&apos;est pas le cas&#xa0;; cette partie reste telle quelle</translation>
    </message>
    <message>
        <source>The two sides&apos; records of this game differ; this game is kept as it was</source>
        <translation>Les listes des coups de cette partie diffèrent d&apos;une machine à l&apos;autre&#xa0;; cette partie reste telle quelle</translation>
    </message>
    <message>
        <source>Someone else tried to join and was turned away: your game already has its two players</source>
        <translation>Quelqu&apos;un d&apos;autre a voulu rejoindre la partie et a été refusé&#xa0;: votre partie a déjà ses deux joueurs</translation>
    </message>
    <message>
        <source>A connection was turned away: no join code is taken now</source>
        <translation>Une connexion a été refusée&#xa0;: aucun code d&apos;accès n&apos;est accepté pour l&apos;instant</translation>
    </message>
    <message>
        <source>A connection was turned away: the join code was wrong</source>
        <translation>Une connexion a été refusée&#xa0;: le code d&apos;accès était incorrect</translation>
    </message>
    <message>
        <source>Someone may be guessing the join code: %1 wrong codes were tried. No code is taken until you offer the game again with a new code</source>
        <translation>Quelqu&apos;un essaie peut-être de deviner le code d&apos;accès&#xa0;: %1 codes incorrects ont été essayés. Aucun code ne sera accepté tant que vous ne proposerez pas à nouveau la partie avec un autre code</translation>
    </message>
    <message>
        <source>The message is nested deeper than the game&apos;s messages</source>
        <translation>Le message est imbriqué plus profondément qu&apos;aucun message du jeu</translation>
    </message>
    <message>
        <source>The message holds a number that does not fit</source>
        <translation>Le message contient un nombre hors limites</translation>
    </message>
    <message>
        <source>The first message is longer than a hello</source>
        <translation>Le premier message est trop long pour une présentation</translation>
    </message>
    <message>
        <source>The other side runs an older version of the game&apos;s protocol (%1; this program speaks %2)</source>
        <translation>L&apos;autre programme parle une version plus ancienne du protocole du jeu (%1&#xa0;; ce programme parle %2)</translation>
    </message>
    <message>
        <source>The host takes no join code now: too many wrong codes were tried. Ask the host&apos;s player to offer the game again with a new code</source>
        <translation>L&apos;hôte n&apos;accepte aucun code d&apos;accès pour l&apos;instant&#xa0;: trop de codes incorrects ont été essayés. Demandez à l&apos;autre joueur de proposer à nouveau la partie avec un autre code</translation>
    </message>
    <message>
        <source>A game is already running there with another player</source>
        <translation>L&apos;hôte a déjà une partie en cours avec un autre joueur</translation>
    </message>
    <message>
        <source>The host had too many connections waiting and dropped this one</source>
        <translation>L&apos;hôte avait trop de connexions en attente et a coupé celle-ci</translation>
    </message>
    <message>
        <source>The handshake was not finished within the other side&apos;s time limit</source>
        <translation>La présentation n&apos;a pas été achevée dans le délai accordé par l&apos;autre programme</translation>
    </message>
    <message>
        <source>The other side did not understand this side&apos;s message</source>
        <translation>L&apos;autre programme n&apos;a pas compris le message de ce programme</translation>
    </message>
    <message>
        <source>The other side took this side&apos;s message to be out of order</source>
        <translation>Pour l&apos;autre programme, le message de ce programme est arrivé hors tour</translation>
    </message>
    <message>
        <source>The other side refused this side&apos;s move or resignation: its game differs</source>
        <translation>L&apos;autre joueur a refusé votre coup ou votre abandon&#xa0;: sa partie est différente</translation>
    </message>
    <message>
        <source>The other side&apos;s record of this game differs from this side&apos;s; this game is kept as it was</source>
        <translation>La liste des coups de l&apos;autre joueur diffère de la vôtre&#xa0;; cette partie reste telle quelle</translation>
    </message>
    <message>
        <source>The other side found this side&apos;s record against the rules; this game is kept as it was</source>
        <translation>L&apos;autre joueur a jugé votre liste des coups contraire aux règles&#xa0;; cette partie reste telle quelle</translation>
    </message>
    <message>
        <source>The other side refused this side&apos;s record: it holds moves of the other side&apos;s player that the other side does not have; this game is kept as it was</source>
        <translation>L&apos;autre joueur a refusé votre liste des coups&#xa0;: elle contient des coups de son camp qui ne figurent pas dans la sienne&#xa0;; cette partie reste telle quelle</translation>
    </message>
    <message>
        <source>The other side refused this side&apos;s record: it says that the other side&apos;s player gave up; this game is kept as it was</source>
        <translation>L&apos;autre joueur a refusé votre liste des coups&#xa0;: elle indique qu&apos;il a abandonné&#xa0;; cette partie reste telle quelle</translation>
    </message>
    <message>
        <source>The other side ended the connection (reason %1)</source>
        <translation>L&apos;autre programme a mis fin à la connexion (motif %1)</translation>
    </message>
    <message>
        <source>The connection to the relay was lost</source>
        <translation>La connexion au relais a été perdue</translation>
    </message>
    <message>
        <source>The relay&apos;s TLS settings cannot be used: %1</source>
        <translation>Les réglages TLS du relais ne peuvent pas être utilisés&#xa0;: %1</translation>
    </message>
    <message>
        <source>The relay refused the connection: %1</source>
        <translation>Le relais a refusé la connexion&#xa0;: %1</translation>
    </message>
    <message>
        <source>The connection to the relay is closed</source>
        <translation>La connexion au relais est fermée</translation>
    </message>
    <message>
        <source>A message of the other side was lost or came out of order</source>
        <translation>Un message de l&apos;autre côté a été perdu ou est arrivé dans le désordre</translation>
    </message>
    <message>
        <source>A message that came before was sent again</source>
        <translation>Un message déjà reçu a été envoyé de nouveau</translation>
    </message>
    <message>
        <source>A message not sealed by the other side was turned away</source>
        <translation>Un message que l&apos;autre côté n&apos;a pas scellé a été refusé</translation>
    </message>
    <message>
        <source>%1; the relay is being reached again</source>
        <translation>%1&#xa0;; la connexion au relais est en cours de rétablissement</translation>
    </message>
    <message>
        <source>The game left the relay</source>
        <translation>La partie a quitté le relais</translation>
    </message>
    <message>
        <source>%1 (%2 turned away so far)</source>
        <translation>%1 (%2 refusés jusqu&apos;ici)</translation>
    </message>
    <message>
        <source>A message that is not the key exchange was turned away</source>
        <translation>Un message qui n&apos;appartient pas à l&apos;échange de clés a été refusé</translation>
    </message>
    <message>
        <source>A message of an earlier connection was turned away</source>
        <translation>Un message d&apos;une connexion précédente a été refusé</translation>
    </message>
    <message>
        <source>The other side joined again</source>
        <translation>L&apos;autre côté a rejoint la partie de nouveau</translation>
    </message>
    <message>
        <source>The game joined again</source>
        <translation>La partie a été rejointe de nouveau</translation>
    </message>
    <message>
        <source>The other side&apos;s connection to the relay was made again</source>
        <translation>La connexion de l&apos;autre côté au relais a été rétablie</translation>
    </message>
    <message>
        <source>The broker&apos;s name was not found</source>
        <translation>Le nom du serveur relais est introuvable</translation>
    </message>
</context>
<context>
    <name>TStream</name>
    <message>
        <source>Cannot open file %s</source>
        <translation>Impossible d&apos;ouvrir le fichier %s</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erreur d&apos;écriture du flux</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erreur de lecture du flux</translation>
    </message>
    <message>
        <source>Cannot create file %s</source>
        <translation>Impossible de créer le fichier %s</translation>
    </message>
</context>
<context>
    <name>TTypeStream</name>
    <message>
        <source>System Error.  Code: %d.
%s</source>
        <translation>Erreur système.  Code&#xa0;: %d.
%s</translation>
    </message>
    <message>
        <source>Invalid datatype expected (%d)</source>
        <translation>Type de donnée attendu non valide (%d)</translation>
    </message>
    <message>
        <source>Invalid string length (%d)</source>
        <translation>Longueur de chaîne non valide (%d)</translation>
    </message>
    <message>
        <source>File &quot;%s&quot; does not exist</source>
        <translation>Le fichier «&#xa0;%s&#xa0;» n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>by Dudeza Games</source>
        <translation>par Dudeza Games</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmAnalysis</name>
    <message>
        <source>Score difference after the move</source>
        <translation>Écart de score après le coup</translation>
    </message>
    <message>
        <source>End under best play from before it</source>
        <translation>Fin avec le meilleur jeu depuis le coup précédent</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Coup</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 moins %2</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Best move</source>
        <translation>Meilleur coup</translation>
    </message>
    <message>
        <source>Its value</source>
        <translation>Sa valeur</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>the move&apos;s number in the game</source>
        <translation>le numéro du coup dans la partie</translation>
    </message>
    <message>
        <source>who moved</source>
        <translation>qui a joué</translation>
    </message>
    <message>
        <source>the cell taken</source>
        <translation>la case prise</translation>
    </message>
    <message>
        <source>the value taken</source>
        <translation>la valeur prise</translation>
    </message>
    <message>
        <source>the cell the Expert search takes in the same position</source>
        <translation>la case que la recherche Expert prend dans la même position</translation>
    </message>
    <message>
        <source>the value of that cell</source>
        <translation>la valeur de cette case</translation>
    </message>
    <message>
        <source>the points the move gave away against the best move, counted to the end of the game</source>
        <translation>les points que le coup a perdus face au meilleur coup, comptés jusqu&apos;à la fin de la partie</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 point</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>Analyse Game</source>
        <translation>Analyser la partie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Analysing the game: every move against the Expert search&apos;s best move...</source>
        <translation>Analyse de la partie&#xa0;: chaque coup face au meilleur coup de la recherche Expert…</translation>
    </message>
    <message>
        <source>%v of %m positions</source>
        <translation>%v positions sur %m</translation>
    </message>
    <message>
        <source>Cancelled at %v of %m positions</source>
        <translation>Annulée à %v positions sur %m</translation>
    </message>
    <message>
        <source>The analysis was cancelled.</source>
        <translation>L&apos;analyse a été annulée.</translation>
    </message>
    <message>
        <source>Done: %m positions searched</source>
        <translation>Terminé&#xa0;: %m positions examinées</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêtée</translation>
    </message>
    <message>
        <source>row %1, col %2</source>
        <translation>ligne %1, col. %2</translation>
    </message>
    <message>
        <source>Points lost: %1 %2, %3 %4</source>
        <translation>Points perdus&#xa0;: %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>No move lost any points.</source>
        <translation>Aucun coup n&apos;a perdu de points.</translation>
    </message>
    <message>
        <source>Biggest mistake: move %1, %2 took %3 (%4) where %5 (%6) was best: %7 lost.</source>
        <translation>Plus grosse erreur&#xa0;: coup %1, %2 a pris %3 (%4) alors que %5 (%6) était le meilleur coup, soit une perte de %7.</translation>
    </message>
    <message>
        <source>The chart cannot be shown: %1.</source>
        <translation>Le graphique ne peut pas être affiché&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Chart of the score difference</source>
        <translation>Graphique de l&apos;écart de score</translation>
    </message>
    <message>
        <source>Analysis progress</source>
        <translation>Progression de l&apos;analyse</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>No moves analysed yet.</source>
        <translation>Aucun coup analysé pour l&apos;instant.</translation>
    </message>
    <message>
        <source>%1 minus %2 after each move, moves %3 to %4: %5 at the end, lowest %6 after move %7, highest %8 after move %9. Best play from the first move would end at %10.</source>
        <translation>%1 moins %2 après chaque coup, coups %3 à %4&#xa0;: %5 à la fin, au plus bas %6 après le coup %7, au plus haut %8 après le coup %9. Le meilleur jeu dès le premier coup finirait à %10.</translation>
    </message>
</context>
<context>
    <name>TfrmBroker</name>
    <message>
        <source>Broker</source>
        <translation>Serveur relais</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Encrypt the line to the broker (TLS)</source>
        <translation>&amp;Chiffrer la ligne vers le serveur relais (TLS)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring, never in a file.</source>
        <translation>Le mot de passe est gardé dans le trousseau du bureau, jamais dans un fichier.</translation>
    </message>
    <message>
        <source>Type the broker&apos;s name or address, without spaces or slashes</source>
        <translation>Saisissez le nom ou l&apos;adresse du serveur relais, sans espaces ni barres obliques</translation>
    </message>
    <message>
        <source>No desktop keyring (Secret Service) answers, so the password cannot be stored safely: it is kept until the program ends, and asked again next time.

%1</source>
        <translation>Aucun trousseau du bureau (Secret Service) ne répond, le mot de passe ne peut donc pas être enregistré de façon sûre&#xa0;: il est gardé jusqu&apos;à la fin du programme et redemandé la prochaine fois.

%1</translation>
    </message>
</context>
<context>
    <name>TfrmGameBoard</name>
    <message>
        <source>Game Board</source>
        <translation>Tableau des scores</translation>
    </message>
    <message>
        <source>games won</source>
        <translation>parties gagnées</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Préférences…</translation>
    </message>
    <message>
        <source>%1 won the last game</source>
        <translation>%1 a gagné la partie</translation>
    </message>
    <message>
        <source>%1 resigned the last game</source>
        <translation>%1 a abandonné la partie</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Match nul</translation>
    </message>
    <message>
        <source>mark of the last game&apos;s size</source>
        <translation>marque de la taille de la dernière partie</translation>
    </message>
    <message>
        <source>last game</source>
        <translation>dernière partie</translation>
    </message>
    <message>
        <source>%1&apos;s colour: %2</source>
        <translation>Couleur de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1, %2 %3, %4 %5</source>
        <translation>%1, %2 %3, %4 %5</translation>
    </message>
    <message>
        <source>No games won yet</source>
        <translation>Aucune partie gagnée pour l’instant</translation>
    </message>
    <message>
        <source>Games won: %1</source>
        <translation>Parties gagnées&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TfrmGames</name>
    <message>
        <source>Rating of %1</source>
        <translation>Classement de %1</translation>
    </message>
    <message>
        <source>One deviation either side</source>
        <translation>Un écart de part et d&apos;autre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Adversaire</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>&amp;Games</source>
        <translation>&amp;Parties</translation>
    </message>
    <message>
        <source>&amp;Rating</source>
        <translation>Classe&amp;ment</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Joueur&#xa0;:</translation>
    </message>
    <message>
        <source>Opp&amp;onent:</source>
        <translation>Ad&amp;versaire&#xa0;:</translation>
    </message>
    <message>
        <source>Any size</source>
        <translation>Toutes les tailles</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>Tai&amp;lle&#xa0;:</translation>
    </message>
    <message>
        <source>Any result</source>
        <translation>Tous les résultats</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnée</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdue</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Nulle</translation>
    </message>
    <message>
        <source>Resigned</source>
        <translation>Abandonnée</translation>
    </message>
    <message>
        <source>Res&amp;ult:</source>
        <translation>Rés&amp;ultat&#xa0;:</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Toutes les dates</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>12 derniers mois</translation>
    </message>
    <message>
        <source>P&amp;eriod:</source>
        <translation>Pé&amp;riode&#xa0;:</translation>
    </message>
    <message>
        <source>a part of a name</source>
        <translation>tout ou partie d&apos;un nom</translation>
    </message>
    <message>
        <source>&amp;Search names:</source>
        <translation>&amp;Chercher des noms&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Analyse</source>
        <translation>&amp;Analyser</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>P&amp;erson:</source>
        <translation>P&amp;ersonne&#xa0;:</translation>
    </message>
    <message>
        <source>Rating over time</source>
        <translation>Classement au fil du temps</translation>
    </message>
    <message>
        <source>Games against each opponent</source>
        <translation>Parties contre chaque adversaire</translation>
    </message>
    <message>
        <source>Average difference</source>
        <translation>Écart de score moyen</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Plus longue série de victoires</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Tous les joueurs</translation>
    </message>
    <message>
        <source>Anyone</source>
        <translation>Tous les adversaires</translation>
    </message>
    <message>
        <source>Computer (%1)</source>
        <translation>Ordinateur (%1)</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 partie</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 parties</translation>
    </message>
    <message>
        <source>No game of a person has been kept yet.</source>
        <translation>Aucune partie jouée par une personne n&apos;a encore été gardée.</translation>
    </message>
    <message>
        <source>Rating %1 ± %2 after %3 games</source>
        <translation>Classement %1 ± %2 après %3 parties</translation>
    </message>
    <message>
        <source>The game cannot be opened: %1</source>
        <translation>La partie ne peut pas être ouverte&#xa0;: %1</translation>
    </message>
    <message>
        <source>The game is no longer in the history.</source>
        <translation>La partie n&apos;est plus dans l&apos;historique.</translation>
    </message>
    <message>
        <source>Export Game</source>
        <translation>Exporter la partie</translation>
    </message>
    <message>
        <source>Ludrim games (*.lgf)</source>
        <translation>Parties Ludrim (*.lgf)</translation>
    </message>
    <message>
        <source>The game cannot be written to %1: %2</source>
        <translation>La partie ne peut pas être écrite dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Delete the game of %1 against %2 of %3 from the history?</source>
        <translation>Supprimer de l&apos;historique la partie de %1 contre %2 du %3&#xa0;?</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Won, opponent resigned</source>
        <translation>Gagnée par abandon</translation>
    </message>
</context>
<context>
    <name>TfrmHostGame</name>
    <message>
        <source>Host Game</source>
        <translation>Héberger une partie</translation>
    </message>
    <message>
        <source>%1 x %1</source>
        <translation>%1 x %1</translation>
    </message>
    <message>
        <source>Board &amp;size:</source>
        <translation>&amp;Taille du plateau&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Vertical (player 2)</source>
        <translation>&amp;Vertical (joueur 2)</translation>
    </message>
    <message>
        <source>You play:</source>
        <translation>Vous jouez&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port&#xa0;:</translation>
    </message>
    <message>
        <source>This machine:</source>
        <translation>Cette machine&#xa0;:</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Code d&apos;accès&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>Hé&amp;berger</translation>
    </message>
    <message>
        <source>(shown once it listens)</source>
        <translation>(affiché une fois la partie hébergée)</translation>
    </message>
    <message>
        <source>Cannot listen on port %1: %2</source>
        <translation>Impossible d&apos;ouvrir le port %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Waiting for the other player to join on port %1...</source>
        <translation>En attente de l&apos;autre joueur sur le port %1…</translation>
    </message>
    <message>
        <source>H&amp;orizontal (player 1, moves first)</source>
        <translation>&amp;Horizontal (joueur 1, joue en premier)</translation>
    </message>
    <message>
        <source>%1. Still waiting on port %2...</source>
        <translation>%1. Toujours en attente sur le port %2…</translation>
    </message>
    <message>
        <source>%1 wrong codes: someone may be guessing</source>
        <translation>%1 codes incorrects&#xa0;: quelqu&apos;un essaie peut-être de deviner</translation>
    </message>
    <message>
        <source>&amp;New Code</source>
        <translation>&amp;Nouveau code</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Broker:</source>
        <translation>Serveur relais&#xa0;:</translation>
    </message>
    <message>
        <source>The code the other player typed was wrong. Read out this new code; waiting for them to join...</source>
        <translation>Le code saisi par l&apos;autre joueur était faux. Lisez-lui ce nouveau code&#xa0;; en attente de son arrivée…</translation>
    </message>
    <message>
        <source>Read out this code to the other player; waiting for them to join...</source>
        <translation>Lisez ce code à l&apos;autre joueur&#xa0;; en attente de son arrivée…</translation>
    </message>
    <message>
        <source>The code the other player typed was wrong; a new code is drawn...</source>
        <translation>Le code saisi par l&apos;autre joueur était faux&#xa0;; un nouveau code est tiré…</translation>
    </message>
    <message>
        <source>The other player has the code; the game begins...</source>
        <translation>L&apos;autre joueur a le code&#xa0;; la partie commence…</translation>
    </message>
    <message>
        <source>Cannot reach the broker: %1</source>
        <translation>Le serveur relais est injoignable&#xa0;: %1</translation>
    </message>
    <message>
        <source>The broker %1 cannot be reached yet (%2); still trying...</source>
        <translation>Le serveur relais %1 n&apos;est pas encore joignable (%2)&#xa0;; nouvel essai en cours…</translation>
    </message>
    <message>
        <source>Reaching the broker %1...</source>
        <translation>Connexion au serveur relais %1…</translation>
    </message>
</context>
<context>
    <name>TfrmJoinGame</name>
    <message>
        <source>Join Game</source>
        <translation>Rejoindre une partie</translation>
    </message>
    <message>
        <source>name, IPv4 or IPv6 address</source>
        <translation>nom, adresse IPv4 ou IPv6</translation>
    </message>
    <message>
        <source>Host&apos;s &amp;address:</source>
        <translation>&amp;Adresse de l&apos;hôte&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port&#xa0;:</translation>
    </message>
    <message>
        <source>six digits</source>
        <translation>six chiffres</translation>
    </message>
    <message>
        <source>Join &amp;code:</source>
        <translation>&amp;Code d&apos;accès&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Rejoindre</translation>
    </message>
    <message>
        <source>Type the host&apos;s address</source>
        <translation>Saisissez l&apos;adresse de l&apos;hôte</translation>
    </message>
    <message>
        <source>The join code is six digits</source>
        <translation>Le code d&apos;accès compte six chiffres</translation>
    </message>
    <message>
        <source>Connecting to %1, port %2...</source>
        <translation>Connexion à %1, port %2…</translation>
    </message>
    <message>
        <source>Could not join: %1</source>
        <translation>Impossible de rejoindre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Broker:</source>
        <translation>Serveur relais&#xa0;:</translation>
    </message>
    <message>
        <source>a number and two words, as 7-orange-harbour</source>
        <translation>un nombre et deux mots, comme 7-orange-harbour</translation>
    </message>
    <message>
        <source>The code is a number and two words, as 7-orange-harbour</source>
        <translation>Le code est un nombre et deux mots, comme 7-orange-harbour</translation>
    </message>
    <message>
        <source>Reaching the broker %1...</source>
        <translation>Connexion au serveur relais %1…</translation>
    </message>
    <message>
        <source>The code was wrong. The host now has a new code: ask for it and try again</source>
        <translation>Le code était faux. L&apos;hôte a maintenant un nouveau code&#xa0;: demandez-le et réessayez</translation>
    </message>
    <message>
        <source>The code is right; the game begins...</source>
        <translation>Le code est bon&#xa0;; la partie commence…</translation>
    </message>
    <message>
        <source>Cannot reach the broker: %1</source>
        <translation>Le serveur relais est injoignable&#xa0;: %1</translation>
    </message>
    <message>
        <source>The broker %1 cannot be reached yet (%2); still trying...</source>
        <translation>Le serveur relais %1 n&apos;est pas encore joignable (%2)&#xa0;; nouvel essai en cours…</translation>
    </message>
</context>
<context>
    <name>TfrmLudrimGame</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>start a new game</source>
        <translation>commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Charger une partie</translation>
    </message>
    <message>
        <source>load a previous game</source>
        <translation>charger une partie précédente</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Enregistrer la partie</translation>
    </message>
    <message>
        <source>save game to disk</source>
        <translation>enregistrer la partie sur le disque</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>exit Ludrim game</source>
        <translation>quitter le jeu Ludrim</translation>
    </message>
    <message>
        <source>&amp;Resign</source>
        <translation>A&amp;bandonner</translation>
    </message>
    <message>
        <source>resign and stop game</source>
        <translation>abandonner et arrêter la partie</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>Annuler le coup</translation>
    </message>
    <message>
        <source>take back the last move</source>
        <translation>reprendre le dernier coup</translation>
    </message>
    <message>
        <source>Redo Move</source>
        <translation>Rétablir le coup</translation>
    </message>
    <message>
        <source>play the move taken back again</source>
        <translation>rejouer le coup repris</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>frame the cell the best search would take</source>
        <translation>encadrer la case que la meilleure recherche prendrait</translation>
    </message>
    <message>
        <source>Analyse Game</source>
        <translation>Analyser la partie</translation>
    </message>
    <message>
        <source>set every move of the game against the best move the search finds</source>
        <translation>comparer chaque coup de la partie au meilleur coup trouvé par la recherche</translation>
    </message>
    <message>
        <source>&amp;5 X 5</source>
        <translation>&amp;5 X 5</translation>
    </message>
    <message>
        <source>change to 5 x 5 game</source>
        <translation>passer au plateau 5 x 5</translation>
    </message>
    <message>
        <source>&amp;6 X 6</source>
        <translation>&amp;6 X 6</translation>
    </message>
    <message>
        <source>change to 6 x 6 game</source>
        <translation>passer au plateau 6 x 6</translation>
    </message>
    <message>
        <source>7 X 7</source>
        <translation>7 X 7</translation>
    </message>
    <message>
        <source>change to 7 x 7 game</source>
        <translation>passer au plateau 7 x 7</translation>
    </message>
    <message>
        <source>&amp;8 x 8</source>
        <translation>&amp;8 x 8</translation>
    </message>
    <message>
        <source>change to 8 x 8 game</source>
        <translation>passer au plateau 8 x 8</translation>
    </message>
    <message>
        <source>&amp;9 x 9</source>
        <translation>&amp;9 x 9</translation>
    </message>
    <message>
        <source>change to 9 x 9 game</source>
        <translation>passer au plateau 9 x 9</translation>
    </message>
    <message>
        <source>1&amp;0 x 10</source>
        <translation>1&amp;0 x 10</translation>
    </message>
    <message>
        <source>change to 10 x 10 game</source>
        <translation>passer au plateau 10 x 10</translation>
    </message>
    <message>
        <source>&amp;11 x 11</source>
        <translation>&amp;11 x 11</translation>
    </message>
    <message>
        <source>change to 11 x 11 game</source>
        <translation>passer au plateau 11 x 11</translation>
    </message>
    <message>
        <source>1&amp;2 x 12</source>
        <translation>1&amp;2 x 12</translation>
    </message>
    <message>
        <source>change to 12 x 12 game</source>
        <translation>passer au plateau 12 x 12</translation>
    </message>
    <message>
        <source>&amp;Game Board</source>
        <translation>Tableau des &amp;scores</translation>
    </message>
    <message>
        <source>show ludrim game board</source>
        <translation>afficher le tableau des scores de Ludrim</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Préférences…</translation>
    </message>
    <message>
        <source>edit game preferences</source>
        <translation>modifier les préférences du jeu</translation>
    </message>
    <message>
        <source>&amp;About Ludrim...</source>
        <translation>À &amp;propos de Ludrim…</translation>
    </message>
    <message>
        <source>about this game</source>
        <translation>à propos de ce jeu</translation>
    </message>
    <message>
        <source>&amp;How To Use Ludrim</source>
        <translation>&amp;Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>Ludrim tutorial</source>
        <translation>tutoriel de Ludrim</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>view the help file</source>
        <translation>afficher le fichier d&apos;aide</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>scores</source>
        <translation>scores</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Last Cell Value</source>
        <translation>Dernière valeur</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Taille</translation>
    </message>
    <message>
        <source>Are you sure you wish to resign the game?</source>
        <translation>Voulez-vous vraiment abandonner la partie&#xa0;?</translation>
    </message>
    <message>
        <source>To change the game size the current game will need to be stopped. Do you wish to resign?</source>
        <translation>Pour changer la taille du plateau, la partie en cours doit être arrêtée. Voulez-vous abandonner&#xa0;?</translation>
    </message>
    <message>
        <source>Ludrim</source>
        <translation>Ludrim</translation>
    </message>
    <message>
        <source>Ludrim [%1]</source>
        <translation>Ludrim [%1]</translation>
    </message>
    <message>
        <source>Game In Progress</source>
        <translation>Partie en cours</translation>
    </message>
    <message>
        <source>%1 plays horizontal, %2 plays vertical</source>
        <translation>%1 joue à l&apos;horizontale, %2 joue à la verticale</translation>
    </message>
    <message>
        <source>Game File (*.lgf);;All Files (*)</source>
        <translation>Fichier de partie (*.lgf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Game File (*.lgf);;Text Game File (*.txt);;All Files (*)</source>
        <translation>Fichier de partie (*.lgf);;Fichier de partie texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1&apos;s turn - </source>
        <translation>Au tour de %1 - </translation>
    </message>
    <message>
        <source>ONLY ONE MOVE AVAILBLE</source>
        <translation>UN SEUL COUP POSSIBLE</translation>
    </message>
    <message>
        <source>%1 moves available</source>
        <translation>%1 coups possibles</translation>
    </message>
    <message>
        <source>%1 has resigned</source>
        <translation>%1 a abandonné</translation>
    </message>
    <message>
        <source>%1 drawn with %2</source>
        <translation>%1 fait match nul avec %2</translation>
    </message>
    <message>
        <source>%1 beat %2</source>
        <translation>%1 bat %2</translation>
    </message>
    <message>
        <source>Stopped!</source>
        <translation>Arrêtée&#xa0;!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Game loaded. Saved on %1</source>
        <translation>Partie chargée. Enregistrée le %1</translation>
    </message>
    <message>
        <source> - %1, undo starts here</source>
        <translation> - %1, l&apos;annulation commence ici</translation>
    </message>
    <message>
        <source>Game saved.</source>
        <translation>Partie enregistrée.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Last cell value: %1</source>
        <translation>Dernière valeur&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Network Game</source>
        <translation>Partie en &amp;réseau</translation>
    </message>
    <message>
        <source>&amp;Host Game...</source>
        <translation>&amp;Héberger une partie…</translation>
    </message>
    <message>
        <source>host a game for a player on another machine</source>
        <translation>héberger une partie pour un joueur sur une autre machine</translation>
    </message>
    <message>
        <source>&amp;Join Game...</source>
        <translation>&amp;Rejoindre une partie…</translation>
    </message>
    <message>
        <source>join a game hosted on another machine</source>
        <translation>rejoindre une partie hébergée sur une autre machine</translation>
    </message>
    <message>
        <source>Network Game</source>
        <translation>Partie en réseau</translation>
    </message>
    <message>
        <source>%1 declined the new game</source>
        <translation>%1 a refusé la nouvelle partie</translation>
    </message>
    <message>
        <source>Ludrim [%1 x %1] - network game with %2</source>
        <translation>Ludrim [%1 x %1] - partie en réseau avec %2</translation>
    </message>
    <message>
        <source>The connection to %1 was lost</source>
        <translation>La connexion avec %1 a été perdue</translation>
    </message>
    <message>
        <source>%1 has left the game</source>
        <translation>%1 a quitté la partie</translation>
    </message>
    <message>
        <source>%1 asks for a new %2 x %2 game. Do you wish to play it?</source>
        <translation>%1 propose une nouvelle partie %2 x %2. Voulez-vous la jouer&#xa0;?</translation>
    </message>
    <message>
        <source>Waiting for %1 to answer...</source>
        <translation>En attente de la réponse de %1…</translation>
    </message>
    <message>
        <source>Games...</source>
        <translation>Parties…</translation>
    </message>
    <message>
        <source>every finished game, to look at again, and the players&apos; ratings</source>
        <translation>chaque partie terminée, à revoir, et le classement des joueurs</translation>
    </message>
    <message>
        <source>The game is offered again. The new join code is %1</source>
        <translation>La partie est de nouveau proposée. Le nouveau code d&apos;accès est %1</translation>
    </message>
    <message>
        <source>Someone may be guessing the join code: no code is taken now. Host Game... offers this game again with a new code</source>
        <translation>Quelqu&apos;un essaie peut-être de deviner le code d&apos;accès&#xa0;: aucun code n&apos;est accepté pour l&apos;instant. Héberger une partie… propose de nouveau cette partie avec un autre code</translation>
    </message>
    <message>
        <source>the other player</source>
        <translation>l&apos;autre joueur</translation>
    </message>
    <message>
        <source>What %1 sent was refused; your game is kept as it was</source>
        <translation>Ce que %1 a envoyé a été refusé&#xa0;; votre partie reste telle quelle</translation>
    </message>
    <message>
        <source>%1 refused this game; your game is kept as it was</source>
        <translation>Cette partie a été refusée par %1&#xa0;; votre partie reste telle quelle</translation>
    </message>
    <message>
        <source>You play %1, horizontal. %2 plays vertical</source>
        <translation>Vous jouez %1, à l’horizontale. %2 joue à la verticale</translation>
    </message>
    <message>
        <source>You play %1, vertical. %2 plays horizontal</source>
        <translation>Vous jouez %1, à la verticale. %2 joue à l’horizontale</translation>
    </message>
    <message>
        <source>Waiting for %1 to join again</source>
        <translation>En attente du retour de %1</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>En attente de %1…</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. %1 may join again with the code %2 (port %3)</source>
        <translation>La connexion avec %1 a été perdue. %1 peut revenir avec le code %2 (port %3)</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Join Game... goes on with this game (code %2)</source>
        <translation>La connexion avec %1 a été perdue. Rejoindre une partie… reprend cette partie (code %2)</translation>
    </message>
    <message>
        <source>You can resign only on your turn. Closing now leaves this game with %1 unfinished: it counts for neither of you. Close the window?</source>
        <translation>Vous ne pouvez abandonner qu’à votre tour. Fermer maintenant laisse cette partie avec %1 inachevée&#xa0;: elle ne compte pour aucun de vous deux. Fermer la fenêtre&#xa0;?</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>%1 hosts a new game: the game cut off after %2 moves was left unfinished</source>
        <translation>%1 propose une nouvelle partie&#xa0;: la partie coupée après %2 coups reste inachevée</translation>
    </message>
    <message>
        <source>Your network game with %1 was cut off after %2 moves. Host it again, for %1 to join with the code %3? (No: host a new game.)</source>
        <translation>Votre partie en réseau avec %1 a été coupée après %2 coups. La proposer de nouveau, pour que %1 la rejoigne avec le code %3&#xa0;? (Non&#xa0;: proposer une nouvelle partie.)</translation>
    </message>
    <message>
        <source>Your game with %1 is offered again: %1 may join with the code %2 (port %3)</source>
        <translation>Votre partie avec %1 est de nouveau proposée&#xa0;: %1 peut la rejoindre avec le code %2 (port %3)</translation>
    </message>
    <message>
        <source>The connection to %1 is lost. A game here leaves this network game unfinished, and %1 cannot join it again. Leave it?</source>
        <translation>La connexion avec %1 est perdue. Une partie ici laisse cette partie en réseau inachevée, et %1 ne pourra plus la rejoindre. La quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Your network game with %1 was cut off after %2 moves. Join it again, with the code %3? (No: join a new game.)</source>
        <translation>Votre partie en réseau avec %1 a été coupée après %2 coups. La rejoindre de nouveau, avec le code %3&#xa0;? (Non&#xa0;: rejoindre une nouvelle partie.)</translation>
    </message>
    <message>
        <source>The connection to %1 is lost. This game stays kept: Host Game... or Join Game... goes on with it the next time. Close the window?</source>
        <translation>La connexion avec %1 est perdue. Cette partie reste gardée&#xa0;: Héberger une partie… ou Rejoindre une partie… la reprend la prochaine fois. Fermer la fenêtre&#xa0;?</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. The game goes on by itself when both programs reach the broker again</source>
        <translation>La connexion avec %1 a été perdue. La partie reprend d&apos;elle-même dès que les deux programmes joignent de nouveau le serveur relais</translation>
    </message>
</context>
<context>
    <name>TfrmNetGame</name>
    <message>
        <source>On this net&amp;work</source>
        <translation>Sur ce rés&amp;eau</translation>
    </message>
    <message>
        <source>Over the &amp;internet</source>
        <translation>Par &amp;Internet</translation>
    </message>
    <message>
        <source>Play:</source>
        <translation>Jouer&#xa0;:</translation>
    </message>
    <message>
        <source>%1, port %2, over TLS</source>
        <translation>%1, port %2, par TLS</translation>
    </message>
    <message>
        <source>%1, port %2</source>
        <translation>%1, port %2</translation>
    </message>
    <message>
        <source>&amp;Broker...</source>
        <translation>&amp;Serveur relais…</translation>
    </message>
</context>
<context>
    <name>TfrmPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Détails</translation>
    </message>
    <message>
        <source>Save &amp;Players Details</source>
        <translation>Garder les &amp;joueurs</translation>
    </message>
    <message>
        <source>&amp;Save Score &amp;Board</source>
        <translation>Garder les &amp;scores</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>Par dé&amp;faut</translation>
    </message>
    <message>
        <source>clear details and use system defaults</source>
        <translation>effacer les détails et reprendre les valeurs par défaut</translation>
    </message>
    <message>
        <source>Player &amp;%1</source>
        <translation>Joueur &amp;%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Played By The Computer</source>
        <translation>Joué par l&apos;ordinateur</translation>
    </message>
    <message>
        <source>how strongly the computer plays</source>
        <translation>la force de jeu de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Nom du joueur %1</translation>
    </message>
    <message>
        <source>Player %1 colour</source>
        <translation>Couleur du joueur %1</translation>
    </message>
    <message>
        <source>Space or Enter chooses another colour</source>
        <translation>Espace ou Entrée choisit une autre couleur</translation>
    </message>
    <message>
        <source>Player %1 played by the computer</source>
        <translation>Joueur %1 joué par l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Player %1 level</source>
        <translation>Niveau du joueur %1</translation>
    </message>
    <message>
        <source>Player %1 colour: %2</source>
        <translation>Couleur du joueur %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TfrmReplay</name>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Début</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Reculer</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;vancer</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Fin</translation>
    </message>
    <message>
        <source>&amp;Analyse</source>
        <translation>A&amp;nalyser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>the first position (Home)</source>
        <translation>la première position (Origine)</translation>
    </message>
    <message>
        <source>one move back (Left)</source>
        <translation>un coup en arrière (Flèche gauche)</translation>
    </message>
    <message>
        <source>one move forward (Right)</source>
        <translation>un coup en avant (Flèche droite)</translation>
    </message>
    <message>
        <source>the last position (End)</source>
        <translation>la dernière position (Fin)</translation>
    </message>
    <message>
        <source>%1 against %2 - %3</source>
        <translation>%1 contre %2 - %3</translation>
    </message>
    <message>
        <source>%1: %2    %3: %4</source>
        <translation>%1&#xa0;: %2    %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>Start: move 0 of %1</source>
        <translation>Début&#xa0;: coup 0 sur %1</translation>
    </message>
    <message>
        <source>Move %1 of %2: %3 took %4</source>
        <translation>Coup %1 sur %2&#xa0;: %3 a pris %4</translation>
    </message>
</context>
<context>
    <name>TfrmSelectGameSize</name>
    <message>
        <source>Select Game Size</source>
        <translation>Taille du plateau</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Taille</translation>
    </message>
</context>
<context>
    <name>TfrmSplash</name>
    <message>
        <source>The help file &quot;Help.hlp&quot; could not be found. Reinstall Dudeza Ludrim to restore it.</source>
        <translation>Le fichier d&apos;aide «&#xa0;Help.hlp&#xa0;» est introuvable. Réinstallez Dudeza Ludrim pour le rétablir.</translation>
    </message>
    <message>
        <source>&amp;How To Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>click to display instructions on how to play Dudeza Ludrim</source>
        <translation>cliquer pour afficher les règles de Dudeza Ludrim</translation>
    </message>
    <message>
        <source>shows instructions on how to play Dudeza Ludrim</source>
        <translation>affiche les règles de Dudeza Ludrim</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>click to play a game</source>
        <translation>cliquer pour jouer une partie</translation>
    </message>
    <message>
        <source>click to play the game</source>
        <translation>cliquer pour jouer</translation>
    </message>
    <message>
        <source>Pre&amp;ferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>show game preferences</source>
        <translation>afficher les préférences du jeu</translation>
    </message>
    <message>
        <source>show games preferences</source>
        <translation>afficher les préférences du jeu</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>close Ludrim</source>
        <translation>fermer Ludrim</translation>
    </message>
    <message>
        <source>close Dudeza Ludrim</source>
        <translation>fermer Dudeza Ludrim</translation>
    </message>
    <message>
        <source>About Ludrim</source>
        <translation>À propos de Ludrim</translation>
    </message>
    <message>
        <source>double-click to visit our web site: </source>
        <translation>double-cliquer pour visiter notre site&#xa0;: </translation>
    </message>
    <message>
        <source>An intriguing mathematical game of skill for all age ranges</source>
        <translation>Un jeu de réflexion captivant avec des nombres, pour tous les âges</translation>
    </message>
    <message>
        <source>version 1.10</source>
        <translation>version 1.10</translation>
    </message>
    <message>
        <source>click to visit our web site: </source>
        <translation>cliquer pour visiter notre site&#xa0;: </translation>
    </message>
    <message>
        <source>Dudeza Ludrim is free: play it, share it and enjoy it with family and friends.</source>
        <translation>Dudeza Ludrim est libre&#xa0;: jouez, partagez, amusez-vous en famille et entre amis.</translation>
    </message>
    <message>
        <source>For more board and puzzle games, visit our web site:</source>
        <translation>D&apos;autres jeux de plateau et de réflexion sur notre site&#xa0;:</translation>
    </message>
    <message>
        <source>Dudeza Ludrim logo</source>
        <translation>Logo de Dudeza Ludrim</translation>
    </message>
</context>
</TS>
