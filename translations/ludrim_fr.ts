<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>proche de %1</translation>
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
        <translation>Dudeza Ludrim : un jeu de réflexion captivant avec des nombres, pour tous les âges.</translation>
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
        <translation>Impossible d'écrire dans %s</translation>
    </message>
</context>
<context>
    <name>TLudrim</name>
    <message>
        <source>Are you sure you wish to change the size of the game - This will reset your game!</source>
        <translation>Voulez-vous vraiment changer la taille du jeu ? Votre partie sera réinitialisée !</translation>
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
        <translation>l'indice</translation>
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
        <translation>%1 a pris ligne %2, colonne %3, %4</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Indice : %1</translation>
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
        <translation>Ce n'est pas un fichier de partie %s valide</translation>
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
        <translation>Impossible d'enregistrer la partie. %s</translation>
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
        <translation>Il n'y a aucune partie à proposer</translation>
    </message>
    <message>
        <source>The join code is not six digits</source>
        <translation>Le code d'accès n'a pas six chiffres</translation>
    </message>
    <message>
        <source>A game is already running with another player</source>
        <translation>Une partie est déjà en cours avec un autre joueur</translation>
    </message>
    <message>
        <source>Too many connections are waiting</source>
        <translation>Trop de connexions sont en attente</translation>
    </message>
    <message>
        <source>The other side did not finish the handshake within %1 s</source>
        <translation>L'autre côté n'a pas terminé la poignée de main en %1 s</translation>
    </message>
    <message>
        <source>A connection that did not speak the game's protocol was turned away: %1</source>
        <translation>Une connexion qui ne parlait pas le protocole du jeu a été refusée : %1</translation>
    </message>
    <message>
        <source>The other side did not begin with a hello</source>
        <translation>L'autre côté n'a pas commencé par un bonjour</translation>
    </message>
    <message>
        <source>%1 ended the connection: %2</source>
        <translation>%1 a mis fin à la connexion : %2</translation>
    </message>
    <message>
        <source>The join code is wrong</source>
        <translation>Le code d'accès est faux</translation>
    </message>
    <message>
        <source>A new game came without being asked for</source>
        <translation>Une nouvelle partie est arrivée sans avoir été demandée</translation>
    </message>
    <message>
        <source>The host's game does not follow the rules</source>
        <translation>La partie de l'hôte ne suit pas les règles</translation>
    </message>
    <message>
        <source>A message came out of order</source>
        <translation>Un message est arrivé dans le désordre</translation>
    </message>
    <message>
        <source>The two sides' records of this game differ</source>
        <translation>Les deux côtés n'ont pas le même relevé de cette partie</translation>
    </message>
    <message>
        <source>The other side's record does not follow the rules</source>
        <translation>Le relevé de l'autre côté ne suit pas les règles</translation>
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
        <translation>Un coup est arrivé hors de son tour</translation>
    </message>
    <message>
        <source>The other side sent a move the rules do not allow</source>
        <translation>L'autre côté a envoyé un coup que les règles n'autorisent pas</translation>
    </message>
    <message>
        <source>The other side's board differs from this one</source>
        <translation>Le plateau de l'autre côté diffère de celui-ci</translation>
    </message>
    <message>
        <source>A resignation came after the game had ended</source>
        <translation>Un abandon est arrivé après la fin de la partie</translation>
    </message>
    <message>
        <source>A resignation came out of turn</source>
        <translation>Un abandon est arrivé hors de son tour</translation>
    </message>
    <message>
        <source>An answer came to a question nobody asked</source>
        <translation>Une réponse est arrivée à une question que personne n'a posée</translation>
    </message>
    <message>
        <source>The other side closed the connection</source>
        <translation>L'autre côté a fermé la connexion</translation>
    </message>
    <message>
        <source>Nothing was heard from the other side for %1 s</source>
        <translation>Aucune nouvelle de l'autre côté depuis %1 s</translation>
    </message>
    <message>
        <source>The connection was cut</source>
        <translation>La connexion a été coupée</translation>
    </message>
    <message>
        <source>The field '%1' is missing</source>
        <translation>Le champ '%1' manque</translation>
    </message>
    <message>
        <source>The field '%1' is not a whole number</source>
        <translation>Le champ '%1' n'est pas un nombre entier</translation>
    </message>
    <message>
        <source>The field '%1' is out of range</source>
        <translation>Le champ '%1' est hors limites</translation>
    </message>
    <message>
        <source>The field '%1' is not a text</source>
        <translation>Le champ '%1' n'est pas un texte</translation>
    </message>
    <message>
        <source>The field '%1' is too long</source>
        <translation>Le champ '%1' est trop long</translation>
    </message>
    <message>
        <source>The field '%1' is not yes or no</source>
        <translation>Le champ '%1' n'est ni oui ni non</translation>
    </message>
    <message>
        <source>The field '%1' is not a list</source>
        <translation>Le champ '%1' n'est pas une liste</translation>
    </message>
    <message>
        <source>The field '%1' is not a map</source>
        <translation>Le champ '%1' n'est pas une table</translation>
    </message>
    <message>
        <source>The message has a field its type does not have</source>
        <translation>Le message a un champ que son type n'a pas</translation>
    </message>
    <message>
        <source>The field 'cells' does not fit the board</source>
        <translation>Le champ 'cells' ne correspond pas au plateau</translation>
    </message>
    <message>
        <source>The marker's cell holds a value</source>
        <translation>La case du marqueur contient une valeur</translation>
    </message>
    <message>
        <source>The field 'scores' does not hold two scores</source>
        <translation>Le champ 'scores' ne contient pas deux scores</translation>
    </message>
    <message>
        <source>The field 'record' holds something that is not a move</source>
        <translation>Le champ 'record' contient autre chose qu'un coup</translation>
    </message>
    <message>
        <source>The other side speaks another version of the game's protocol (%1; this program speaks %2)</source>
        <translation>L'autre côté parle une autre version du protocole du jeu (%1 ; ce programme parle %2)</translation>
    </message>
    <message>
        <source>The message is not valid CBOR</source>
        <translation>Le message n'est pas du CBOR valide</translation>
    </message>
    <message>
        <source>The message is not a map</source>
        <translation>Le message n'est pas une table</translation>
    </message>
    <message>
        <source>Unknown message type '%1'</source>
        <translation>Type de message inconnu '%1'</translation>
    </message>
    <message>
        <source>The message is longer than 64 KiB</source>
        <translation>Le message dépasse 64 Kio</translation>
    </message>
    <message>
        <source>The connection to the relay was lost</source>
        <translation>La connexion au relais a été perdue</translation>
    </message>
    <message>
        <source>The relay's TLS settings cannot be used: %1</source>
        <translation>Les réglages TLS du relais ne peuvent pas être utilisés : %1</translation>
    </message>
    <message>
        <source>The relay refused the connection: %1</source>
        <translation>Le relais a refusé la connexion : %1</translation>
    </message>
    <message>
        <source>The connection to the relay is closed</source>
        <translation>La connexion au relais est fermée</translation>
    </message>
    <message>
        <source>A message of the other side was lost or came out of order</source>
        <translation>Un message de l'autre côté a été perdu ou est arrivé dans le désordre</translation>
    </message>
    <message>
        <source>A message that came before was sent again</source>
        <translation>Un message déjà reçu a été envoyé de nouveau</translation>
    </message>
    <message>
        <source>A message not sealed by the other side was turned away</source>
        <translation>Un message que l'autre côté n'a pas scellé a été refusé</translation>
    </message>
    <message>
        <source>%1; the relay is being reached again</source>
        <translation>%1 ; la connexion au relais est en cours de rétablissement</translation>
    </message>
    <message>
        <source>The game left the relay</source>
        <translation>La partie a quitté le relais</translation>
    </message>
    <message>
        <source>%1 (%2 turned away so far)</source>
        <translation>%1 (%2 refusés jusqu'ici)</translation>
    </message>
    <message>
        <source>A message that is not the key exchange was turned away</source>
        <translation>Un message qui n'appartient pas à l'échange de clés a été refusé</translation>
    </message>
    <message>
        <source>A message of an earlier connection was turned away</source>
        <translation>Un message d'une connexion précédente a été refusé</translation>
    </message>
    <message>
        <source>The other side joined again</source>
        <translation>L'autre côté a rejoint la partie de nouveau</translation>
    </message>
    <message>
        <source>The game joined again</source>
        <translation>La partie a été rejointe de nouveau</translation>
    </message>
    <message>
        <source>The other side's connection to the relay was made again</source>
        <translation>La connexion de l'autre côté au relais a été rétablie</translation>
    </message>
</context>
<context>
    <name>TStream</name>
    <message>
        <source>Cannot open file %s</source>
        <translation>Impossible d'ouvrir le fichier %s</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erreur d'écriture du flux</translation>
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
        <translation>Erreur système.  Code : %d.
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
        <source>File "%s" does not exist</source>
        <translation>Le fichier « %s » n'existe pas</translation>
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
        <source>the move's number in the game</source>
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
        <translation>les points que le coup a perdus face au meilleur coup, comptés jusqu'à la fin de la partie</translation>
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
        <source>Analysing the game: every move against the Expert search's best move...</source>
        <translation>Analyse de la partie : chaque coup face au meilleur coup de la recherche Expert…</translation>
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
        <translation>L'analyse a été annulée.</translation>
    </message>
    <message>
        <source>Done: %m positions searched</source>
        <translation>Terminé : %m positions examinées</translation>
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
        <translation>Points perdus : %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>No move lost any points.</source>
        <translation>Aucun coup n'a perdu de points.</translation>
    </message>
    <message>
        <source>Biggest mistake: move %1, %2 took %3 (%4) where %5 (%6) was best: %7 lost.</source>
        <translation>Plus grosse erreur : coup %1, %2 a pris %3 (%4) alors que %5 (%6) était meilleur : %7 perdu(s).</translation>
    </message>
    <message>
        <source>The chart cannot be shown: %1.</source>
        <translation>Le graphique ne peut pas être affiché : %1.</translation>
    </message>
    <message>
        <source>Chart of the score difference</source>
        <translation>Graphique de l'écart de points</translation>
    </message>
    <message>
        <source>Analysis progress</source>
        <translation>Progression de l'analyse</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>No moves analysed yet.</source>
        <translation>Aucun coup analysé pour l'instant.</translation>
    </message>
    <message>
        <source>%1 minus %2 after each move, moves %3 to %4: %5 at the end, lowest %6 after move %7, highest %8 after move %9. Best play from the first move would end at %10.</source>
        <translation>%1 moins %2 après chaque coup, coups %3 à %4 : %5 à la fin, au plus bas %6 après le coup %7, au plus haut %8 après le coup %9. Le meilleur jeu dès le premier coup finirait à %10.</translation>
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
        <translation>%1 a gagné la dernière partie</translation>
    </message>
    <message>
        <source>%1 resigned the last game</source>
        <translation>%1 a abandonné la dernière partie</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Match nul</translation>
    </message>
    <message>
        <source>mark of the last game's size</source>
        <translation>marque de la taille de la dernière partie</translation>
    </message>
    <message>
        <source>last game</source>
        <translation>dernière partie</translation>
    </message>
    <message>
        <source>%1's colour: %2</source>
        <translation>Couleur de %1 : %2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2 : %3</translation>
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
        <translation>&amp;Taille du plateau :</translation>
    </message>
    <message>
        <source>&amp;Horizontal (player 1, moves first)</source>
        <translation>&amp;Horizontal (joueur 1, joue en premier)</translation>
    </message>
    <message>
        <source>&amp;Vertical (player 2)</source>
        <translation>&amp;Vertical (joueur 2)</translation>
    </message>
    <message>
        <source>You play:</source>
        <translation>Vous jouez :</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port :</translation>
    </message>
    <message>
        <source>This machine:</source>
        <translation>Cette machine :</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Code d'accès :</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>Hé&amp;berger</translation>
    </message>
    <message>
        <source>(shown once it listens)</source>
        <translation>(affiché dès l'écoute)</translation>
    </message>
    <message>
        <source>Cannot listen on port %1: %2</source>
        <translation>Impossible d'écouter sur le port %1 : %2</translation>
    </message>
    <message>
        <source>Turned away: %1. Still waiting on port %2...</source>
        <translation>Refusé : %1. Toujours en attente sur le port %2…</translation>
    </message>
    <message>
        <source>Waiting for the other player to join on port %1...</source>
        <translation>En attente de l'autre joueur sur le port %1…</translation>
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
        <source>Host's &amp;address:</source>
        <translation>&amp;Adresse de l'hôte :</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port :</translation>
    </message>
    <message>
        <source>six digits</source>
        <translation>six chiffres</translation>
    </message>
    <message>
        <source>Join &amp;code:</source>
        <translation>&amp;Code d'accès :</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Rejoindre</translation>
    </message>
    <message>
        <source>Type the host's address</source>
        <translation>Saisissez l'adresse de l'hôte</translation>
    </message>
    <message>
        <source>The join code is six digits</source>
        <translation>Le code d'accès compte six chiffres</translation>
    </message>
    <message>
        <source>Connecting to %1, port %2...</source>
        <translation>Connexion à %1, port %2…</translation>
    </message>
    <message>
        <source>Could not join: %1</source>
        <translation>Impossible de rejoindre : %1</translation>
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
        <translation>&amp;Abandonner</translation>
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
        <translation>passer au jeu 5 x 5</translation>
    </message>
    <message>
        <source>&amp;6 X 6</source>
        <translation>&amp;6 X 6</translation>
    </message>
    <message>
        <source>change to 6 x 6 game</source>
        <translation>passer au jeu 6 x 6</translation>
    </message>
    <message>
        <source>7 X 7</source>
        <translation>7 X 7</translation>
    </message>
    <message>
        <source>change to 7 x 7 game</source>
        <translation>passer au jeu 7 x 7</translation>
    </message>
    <message>
        <source>&amp;8 x 8</source>
        <translation>&amp;8 x 8</translation>
    </message>
    <message>
        <source>change to 8 x 8 game</source>
        <translation>passer au jeu 8 x 8</translation>
    </message>
    <message>
        <source>&amp;9 x 9</source>
        <translation>&amp;9 x 9</translation>
    </message>
    <message>
        <source>change to 9 x 9 game</source>
        <translation>passer au jeu 9 x 9</translation>
    </message>
    <message>
        <source>1&amp;0 x 10</source>
        <translation>1&amp;0 x 10</translation>
    </message>
    <message>
        <source>change to 10 x 10 game</source>
        <translation>passer au jeu 10 x 10</translation>
    </message>
    <message>
        <source>&amp;11 x 11</source>
        <translation>&amp;11 x 11</translation>
    </message>
    <message>
        <source>change to 11 x 11 game</source>
        <translation>passer au jeu 11 x 11</translation>
    </message>
    <message>
        <source>1&amp;2 x 12</source>
        <translation>1&amp;2 x 12</translation>
    </message>
    <message>
        <source>change to 12 x 12 game</source>
        <translation>passer au jeu 12 x 12</translation>
    </message>
    <message>
        <source>&amp;Game Board</source>
        <translation>&amp;Tableau des scores</translation>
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
        <translation>&amp;Utiliser Ludrim</translation>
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
        <translation>afficher le fichier d'aide</translation>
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
        <translation>Voulez-vous vraiment abandonner la partie ?</translation>
    </message>
    <message>
        <source>To change the game size the current game will need to be stopped. Do you wish to resign?</source>
        <translation>Pour changer la taille du jeu, la partie en cours doit être arrêtée. Voulez-vous abandonner ?</translation>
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
        <translation>%1 joue à l'horizontale, %2 joue à la verticale</translation>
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
        <source>%1's turn - </source>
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
        <translation>Arrêtée !</translation>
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
        <translation> - %1, l'annulation commence ici</translation>
    </message>
    <message>
        <source>Game saved.</source>
        <translation>Partie enregistrée.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Last cell value: %1</source>
        <translation>Dernière valeur : %1</translation>
    </message>
    <message>
        <source>&amp;Network Game</source>
        <translation>Partie en &amp;réseau</translation>
    </message>
    <message>
        <source>&amp;Host Game...</source>
        <translation>&amp;Héberger une partie...</translation>
    </message>
    <message>
        <source>host a game for a player on another machine</source>
        <translation>héberger une partie pour un joueur sur une autre machine</translation>
    </message>
    <message>
        <source>&amp;Join Game...</source>
        <translation>&amp;Rejoindre une partie...</translation>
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
        <translation>%1 propose une nouvelle partie %2 x %2. Voulez-vous la jouer ?</translation>
    </message>
    <message>
        <source>Waiting for %1 to answer...</source>
        <translation>En attente de la réponse de %1...</translation>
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
        <translation>Par &amp;défaut</translation>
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
        <translation>Joué par l'ordinateur</translation>
    </message>
    <message>
        <source>how strongly the computer plays</source>
        <translation>la force de jeu de l'ordinateur</translation>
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
        <translation>Joueur %1 joué par l'ordinateur</translation>
    </message>
    <message>
        <source>Player %1 level</source>
        <translation>Niveau du joueur %1</translation>
    </message>
    <message>
        <source>Player %1 colour: %2</source>
        <translation>Couleur du joueur %1 : %2</translation>
    </message>
</context>
<context>
    <name>TfrmSelectGameSize</name>
    <message>
        <source>Select Game Size</source>
        <translation>Taille du jeu</translation>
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
        <source>The help file "Help.hlp" could not be found. Reinstall Dudeza Ludrim to restore it.</source>
        <translation>Le fichier d'aide « Help.hlp » est introuvable. Réinstallez Dudeza Ludrim pour le rétablir.</translation>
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
        <translation>double-cliquer pour visiter notre site : </translation>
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
        <translation>cliquer pour visiter notre site : </translation>
    </message>
    <message>
        <source>Dudeza Ludrim is free: play it, share it and enjoy it with family and friends.</source>
        <translation>Dudeza Ludrim est libre : jouez, partagez, amusez-vous en famille et entre amis.</translation>
    </message>
    <message>
        <source>For more board and puzzle games, visit our web site:</source>
        <translation>D'autres jeux de plateau et de réflexion sur notre site :</translation>
    </message>
    <message>
        <source>Dudeza Ludrim logo</source>
        <translation>Logo de Dudeza Ludrim</translation>
    </message>
</context>
</TS>