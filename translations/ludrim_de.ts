<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AnalysisChart</name>
    <message>
        <source>%1 is not the chart module</source>
        <translation>%1 ist nicht das Diagrammmodul</translation>
    </message>
    <message>
        <source>%1 was not found in %2</source>
        <translation>%1 wurde in %2 nicht gefunden</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>kastanienbraun</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliv</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>marineblau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>blaugrün</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>silbergrau</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>hellgrün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>türkis</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>braun</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>fast %1</translation>
    </message>
</context>
<context>
    <name>ConfirmAction</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>ParseCommandLine</name>
    <message>
        <source>Dudeza Ludrim: an intriguing mathematical game of skill for all age ranges.</source>
        <translation>Dudeza Ludrim: ein fesselndes Denkspiel mit Zahlen für jedes Alter.</translation>
    </message>
    <message>
        <source>A saved game (.lgf) to open in the game window.</source>
        <translation>Ein gespeichertes Spiel (.lgf), das im Spielfenster geöffnet wird.</translation>
    </message>
    <message>
        <source>[game-file]</source>
        <translation>[Spieldatei]</translation>
    </message>
    <message>
        <source>Only one game file can be opened.</source>
        <translation>Es kann nur eine Spieldatei geöffnet werden.</translation>
    </message>
    <message>
        <source>game-file</source>
        <translation>Spieldatei</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>Unable to write to %s</source>
        <translation>In %s kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>TLudrim</name>
    <message>
        <source>Are you sure you wish to change the size of the game - This will reset your game!</source>
        <translation>Möchten Sie die Brettgröße wirklich ändern? Ihr Spiel wird dabei zurückgesetzt!</translation>
    </message>
</context>
<context>
    <name>TLudrimAccessible</name>
    <message>
        <source>take</source>
        <translation>nehmen</translation>
    </message>
    <message>
        <source>take this cell</source>
        <translation>dieses Feld nehmen</translation>
    </message>
    <message>
        <source>can be taken</source>
        <translation>kann genommen werden</translation>
    </message>
    <message>
        <source>the hint</source>
        <translation>der Tipp</translation>
    </message>
    <message>
        <source>Board, %1 by %2</source>
        <translation>Brett, %1 mal %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>%1, taken</source>
        <translation>%1, genommen</translation>
    </message>
    <message>
        <source>%1, marker</source>
        <translation>%1, Marke</translation>
    </message>
</context>
<context>
    <name>TLudrimAnnouncer</name>
    <message>
        <source>%1 took row %2, column %3, %4</source>
        <translation>%1 nahm Zeile %2, Spalte %3, %4</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tipp: %1</translation>
    </message>
    <message>
        <source>%1 took row %2, column %3: %4; score %5 to %6</source>
        <translation>%1 nahm Zeile %2, Spalte %3: %4; Stand %5 zu %6</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>%1 ist am Zug</translation>
    </message>
    <message>
        <source>%1 has resigned</source>
        <translation>%1 hat aufgegeben</translation>
    </message>
    <message>
        <source>%1 drawn with %2</source>
        <translation>%1 spielt unentschieden gegen %2</translation>
    </message>
    <message>
        <source>%1 beat %2</source>
        <translation>%1 schlägt %2</translation>
    </message>
    <message>
        <source>Stopped!</source>
        <translation>Abgebrochen!</translation>
    </message>
    <message>
        <source>Game over: %1; final score %2 to %3</source>
        <translation>Spielende: %1; Endstand %2 zu %3</translation>
    </message>
    <message>
        <source>%1: %2, %3: %4</source>
        <translation>%1: %2, %3: %4</translation>
    </message>
    <message>
        <source>last cell value: %1</source>
        <translation>letzter Feldwert: %1</translation>
    </message>
    <message>
        <source>Game over: %1</source>
        <translation>Spielende: %1</translation>
    </message>
    <message>
        <source>%1&apos;s turn, moves available: %2</source>
        <translation>%1 ist am Zug, mögliche Züge: %2</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>Spalte %1: %2</translation>
    </message>
</context>
<context>
    <name>TLudrimFile</name>
    <message>
        <source>The move record is unreadable</source>
        <translation>Die Zugliste ist unlesbar</translation>
    </message>
    <message>
        <source>Not a valid %s game file</source>
        <translation>Keine gültige %s-Spieldatei</translation>
    </message>
    <message>
        <source>Invalid game file or game player too old</source>
        <translation>Ungültige Spieldatei oder zu altes Spielprogramm</translation>
    </message>
    <message>
        <source>Invalid date value</source>
        <translation>Ungültiges Datum</translation>
    </message>
    <message>
        <source>Invalid player value</source>
        <translation>Ungültiger Spieler</translation>
    </message>
    <message>
        <source>Invalid game type</source>
        <translation>Ungültige Spielart</translation>
    </message>
    <message>
        <source>Invalid score value</source>
        <translation>Ungültiger Punktestand</translation>
    </message>
    <message>
        <source>Invalid current position value</source>
        <translation>Ungültige Position der Marke</translation>
    </message>
    <message>
        <source>Invalid cell details found in game file</source>
        <translation>Ungültige Feldangaben in der Spieldatei</translation>
    </message>
    <message>
        <source>Cannot save game. %s</source>
        <translation>Das Spiel kann nicht gespeichert werden. %s</translation>
    </message>
</context>
<context>
    <name>TLudrimHistory</name>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>The game could not be kept in the history: %1</source>
        <translation>Das Spiel konnte nicht im Verlauf aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>The history of games cannot be opened: %1</source>
        <translation>Der Verlauf der Spiele lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>The history of games in %1 was written by a newer version of Ludrim. It is left as it is, and no game is added to it until that version is used again.</source>
        <translation>Der Verlauf der Spiele in %1 wurde von einer neueren Version von Ludrim geschrieben. Er bleibt, wie er ist, und es kommt kein Spiel hinzu, bis diese Version wieder benutzt wird.</translation>
    </message>
    <message>
        <source>The history of games was damaged. It has been kept as %1 and a new history begun.</source>
        <translation>Der Verlauf der Spiele war beschädigt. Er wurde als %1 aufbewahrt und ein neuer Verlauf begonnen.</translation>
    </message>
</context>
<context>
    <name>TLudrimLevel</name>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
</context>
<context>
    <name>TLudrimNet</name>
    <message>
        <source>There is no game to offer</source>
        <translation>Es gibt kein Spiel zum Anbieten</translation>
    </message>
    <message>
        <source>The join code is not six digits</source>
        <translation>Der Beitrittscode hat nicht sechs Ziffern</translation>
    </message>
    <message>
        <source>The other side did not finish the handshake within %1 s</source>
        <translation>Die Gegenstelle hat die Anmeldung nicht innerhalb von %1 s abgeschlossen</translation>
    </message>
    <message>
        <source>A connection that did not speak the game&apos;s protocol was turned away: %1</source>
        <translation>Eine Verbindung, die das Protokoll des Spiels nicht spricht, wurde abgewiesen: %1</translation>
    </message>
    <message>
        <source>The other side did not begin with a hello</source>
        <translation>Die Gegenstelle hat sich nicht zuerst angemeldet</translation>
    </message>
    <message>
        <source>The join code is wrong</source>
        <translation>Der Beitrittscode ist falsch</translation>
    </message>
    <message>
        <source>A new game came without being asked for</source>
        <translation>Ein neues Spiel kam, ohne dass danach gefragt wurde</translation>
    </message>
    <message>
        <source>A message came out of order</source>
        <translation>Eine Nachricht kam in falscher Reihenfolge</translation>
    </message>
    <message>
        <source>A message came before the game began</source>
        <translation>Eine Nachricht kam vor Beginn des Spiels</translation>
    </message>
    <message>
        <source>A move came after the game had ended</source>
        <translation>Ein Zug kam nach dem Ende des Spiels</translation>
    </message>
    <message>
        <source>A move came out of turn</source>
        <translation>Ein Zug kam außer der Reihe</translation>
    </message>
    <message>
        <source>The other side sent a move the rules do not allow</source>
        <translation>Die Gegenstelle hat einen Zug gesendet, den die Regeln nicht erlauben</translation>
    </message>
    <message>
        <source>The other side&apos;s board differs from this one</source>
        <translation>Das Brett der Gegenstelle unterscheidet sich von diesem</translation>
    </message>
    <message>
        <source>A resignation came after the game had ended</source>
        <translation>Eine Aufgabe kam nach dem Ende des Spiels</translation>
    </message>
    <message>
        <source>A resignation came out of turn</source>
        <translation>Eine Aufgabe kam außer der Reihe</translation>
    </message>
    <message>
        <source>An answer came to a question nobody asked</source>
        <translation>Eine Antwort kam auf eine Frage, die niemand gestellt hat</translation>
    </message>
    <message>
        <source>The other side closed the connection</source>
        <translation>Die Gegenstelle hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>Nothing was heard from the other side for %1 s</source>
        <translation>Von der Gegenstelle kam %1 s lang nichts</translation>
    </message>
    <message>
        <source>The connection was cut</source>
        <translation>Die Verbindung wurde getrennt</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; is missing</source>
        <translation>Das Feld „%1“ fehlt</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; is not a whole number</source>
        <translation>Das Feld „%1“ ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; is out of range</source>
        <translation>Das Feld „%1“ liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; is not a text</source>
        <translation>Das Feld „%1“ ist kein Text</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; is too long</source>
        <translation>Das Feld „%1“ ist zu lang</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; is not yes or no</source>
        <translation>Das Feld „%1“ ist weder ja noch nein</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; is not a list</source>
        <translation>Das Feld „%1“ ist keine Liste</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; is not a map</source>
        <translation>Das Feld „%1“ ist keine Zuordnung</translation>
    </message>
    <message>
        <source>The message has a field its type does not have</source>
        <translation>Die Nachricht hat ein Feld, das ihre Art nicht hat</translation>
    </message>
    <message>
        <source>The field &apos;cells&apos; does not fit the board</source>
        <translation>Das Feld „cells“ passt nicht zum Brett</translation>
    </message>
    <message>
        <source>The marker&apos;s cell holds a value</source>
        <translation>Das Feld der Marke hat einen Wert</translation>
    </message>
    <message>
        <source>The field &apos;scores&apos; does not hold two scores</source>
        <translation>Das Feld „scores“ enthält nicht zwei Punktzahlen</translation>
    </message>
    <message>
        <source>The field &apos;record&apos; holds something that is not a move</source>
        <translation>Das Feld „record“ enthält etwas, das kein Zug ist</translation>
    </message>
    <message>
        <source>The other side speaks another version of the game&apos;s protocol (%1; this program speaks %2)</source>
        <translation>Die Gegenstelle spricht eine andere Version des Spielprotokolls (%1; dieses Programm spricht %2)</translation>
    </message>
    <message>
        <source>The message is not valid CBOR</source>
        <translation>Die Nachricht ist kein gültiges CBOR</translation>
    </message>
    <message>
        <source>The message is not a map</source>
        <translation>Die Nachricht ist keine Zuordnung</translation>
    </message>
    <message>
        <source>Unknown message type &apos;%1&apos;</source>
        <translation>Unbekannte Nachrichtenart „%1“</translation>
    </message>
    <message>
        <source>The message is longer than 64 KiB</source>
        <translation>Die Nachricht ist länger als 64 KiB</translation>
    </message>
    <message>
        <source>The other side&apos;s record does not follow the rules; this game is kept as it was</source>
        <translation>Die Zugliste der Gegenstelle folgt nicht den Regeln; dieses Spiel bleibt, wie es war</translation>
    </message>
    <message>
        <source>The other side&apos;s record holds moves of your player that you did not make; this game is kept as it was</source>
        <translation>Die Zugliste der Gegenstelle enthält Züge Ihres Spielers, die Sie nicht gemacht haben; dieses Spiel bleibt, wie es war</translation>
    </message>
    <message>
        <source>The other side&apos;s record says that your player gave up, which you did not; this game is kept as it was</source>
        <translation>Laut der Zugliste der Gegenstelle hat Ihr Spieler aufgegeben, was Sie nicht getan haben; dieses Spiel bleibt, wie es war</translation>
    </message>
    <message>
        <source>The two sides&apos; records of this game differ; this game is kept as it was</source>
        <translation>Die beiden Zuglisten dieses Spiels stimmen nicht überein; dieses Spiel bleibt, wie es war</translation>
    </message>
    <message>
        <source>Someone else tried to join and was turned away: your game already has its two players</source>
        <translation>Jemand anderes wollte beitreten und wurde abgewiesen: Ihr Spiel hat schon seine zwei Spieler</translation>
    </message>
    <message>
        <source>A connection was turned away: no join code is taken now</source>
        <translation>Eine Verbindung wurde abgewiesen: Zurzeit wird kein Beitrittscode angenommen</translation>
    </message>
    <message>
        <source>A connection was turned away: the join code was wrong</source>
        <translation>Eine Verbindung wurde abgewiesen: Der Beitrittscode war falsch</translation>
    </message>
    <message>
        <source>Someone may be guessing the join code: %1 wrong codes were tried. No code is taken until you offer the game again with a new code</source>
        <translation>Vielleicht versucht jemand, den Beitrittscode zu erraten: Es wurden %1 falsche Codes eingegeben. Bis Sie das Spiel mit einem neuen Code wieder anbieten, wird kein Code angenommen</translation>
    </message>
    <message>
        <source>The message is nested deeper than the game&apos;s messages</source>
        <translation>Die Nachricht ist tiefer verschachtelt als jede Nachricht des Spiels</translation>
    </message>
    <message>
        <source>The message holds a number that does not fit</source>
        <translation>Die Nachricht enthält eine Zahl außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>The first message is longer than a hello</source>
        <translation>Die erste Nachricht ist länger, als eine Anmeldung sein kann</translation>
    </message>
    <message>
        <source>The other side runs an older version of the game&apos;s protocol (%1; this program speaks %2)</source>
        <translation>Die Gegenstelle spricht eine ältere Version des Spielprotokolls (%1; dieses Programm spricht %2)</translation>
    </message>
    <message>
        <source>The host takes no join code now: too many wrong codes were tried. Ask the host&apos;s player to offer the game again with a new code</source>
        <translation>Der Anbieter nimmt zurzeit keinen Beitrittscode an: Es wurden zu viele falsche Codes eingegeben. Bitten Sie den anderen Spieler, das Spiel mit einem neuen Code wieder anzubieten</translation>
    </message>
    <message>
        <source>A game is already running there with another player</source>
        <translation>Dort läuft schon ein Spiel mit einem anderen Spieler</translation>
    </message>
    <message>
        <source>The host had too many connections waiting and dropped this one</source>
        <translation>Beim Anbieter warteten zu viele Verbindungen; diese wurde getrennt</translation>
    </message>
    <message>
        <source>The handshake was not finished within the other side&apos;s time limit</source>
        <translation>Die Anmeldung wurde nicht innerhalb der Frist der Gegenstelle abgeschlossen</translation>
    </message>
    <message>
        <source>The other side did not understand this side&apos;s message</source>
        <translation>Die Gegenstelle hat die Nachricht dieses Programms nicht verstanden</translation>
    </message>
    <message>
        <source>The other side took this side&apos;s message to be out of order</source>
        <translation>Für die Gegenstelle kam die Nachricht dieses Programms in falscher Reihenfolge</translation>
    </message>
    <message>
        <source>The other side refused this side&apos;s move or resignation: its game differs</source>
        <translation>Die Gegenstelle hat den Zug oder die Aufgabe dieses Programms abgelehnt, da ihr Spiel abweicht</translation>
    </message>
    <message>
        <source>The other side&apos;s record of this game differs from this side&apos;s; this game is kept as it was</source>
        <translation>Die Zugliste der Gegenstelle für dieses Spiel weicht von der dieses Programms ab; dieses Spiel bleibt, wie es war</translation>
    </message>
    <message>
        <source>The other side found this side&apos;s record against the rules; this game is kept as it was</source>
        <translation>Die Gegenstelle hält die Zugliste dieses Programms für regelwidrig; dieses Spiel bleibt, wie es war</translation>
    </message>
    <message>
        <source>The other side refused this side&apos;s record: it holds moves of the other side&apos;s player that the other side does not have; this game is kept as it was</source>
        <translation>Die Gegenstelle hat die Zugliste dieses Programms abgelehnt, weil darin Züge ihres eigenen Spielers stehen, die sie nicht hat; dieses Spiel bleibt, wie es war</translation>
    </message>
    <message>
        <source>The other side refused this side&apos;s record: it says that the other side&apos;s player gave up; this game is kept as it was</source>
        <translation>Die Gegenstelle hat die Zugliste dieses Programms abgelehnt, weil darin steht, dass ihr Spieler aufgegeben hat; dieses Spiel bleibt, wie es war</translation>
    </message>
    <message>
        <source>The other side ended the connection (reason %1)</source>
        <translation>Die Gegenstelle hat die Verbindung beendet (Grund %1)</translation>
    </message>
    <message>
        <source>The connection to the relay was lost</source>
        <translation>Die Verbindung zum Relais ging verloren</translation>
    </message>
    <message>
        <source>The relay&apos;s TLS settings cannot be used: %1</source>
        <translation>Die TLS-Einstellungen des Relais sind nicht verwendbar: %1</translation>
    </message>
    <message>
        <source>The relay refused the connection: %1</source>
        <translation>Das Relais hat die Verbindung abgelehnt: %1</translation>
    </message>
    <message>
        <source>The connection to the relay is closed</source>
        <translation>Die Verbindung zum Relais ist geschlossen</translation>
    </message>
    <message>
        <source>A message of the other side was lost or came out of order</source>
        <translation>Eine Nachricht der Gegenseite ging verloren oder kam in falscher Reihenfolge</translation>
    </message>
    <message>
        <source>A message that came before was sent again</source>
        <translation>Eine bereits empfangene Nachricht wurde erneut gesendet</translation>
    </message>
    <message>
        <source>A message not sealed by the other side was turned away</source>
        <translation>Eine Nachricht, die nicht von der Gegenseite versiegelt wurde, wurde abgewiesen</translation>
    </message>
    <message>
        <source>%1; the relay is being reached again</source>
        <translation>%1; die Verbindung zum Relais wird neu aufgebaut</translation>
    </message>
    <message>
        <source>The game left the relay</source>
        <translation>Das Spiel hat das Relais verlassen</translation>
    </message>
    <message>
        <source>%1 (%2 turned away so far)</source>
        <translation>%1 (bisher %2 abgewiesen)</translation>
    </message>
    <message>
        <source>A message that is not the key exchange was turned away</source>
        <translation>Eine Nachricht, die nicht zum Schlüsselaustausch gehört, wurde abgewiesen</translation>
    </message>
    <message>
        <source>A message of an earlier connection was turned away</source>
        <translation>Eine Nachricht einer früheren Verbindung wurde abgewiesen</translation>
    </message>
    <message>
        <source>The other side joined again</source>
        <translation>Die Gegenseite ist erneut beigetreten</translation>
    </message>
    <message>
        <source>The game joined again</source>
        <translation>Das Spiel ist erneut beigetreten</translation>
    </message>
    <message>
        <source>The other side&apos;s connection to the relay was made again</source>
        <translation>Die Verbindung der Gegenseite zum Relais wurde neu aufgebaut</translation>
    </message>
    <message>
        <source>The broker&apos;s name was not found</source>
        <translation>Der Name des Brokers wurde nicht gefunden</translation>
    </message>
</context>
<context>
    <name>TStream</name>
    <message>
        <source>Cannot open file %s</source>
        <translation>Die Datei %s kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Schreibfehler im Datenstrom</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Lesefehler im Datenstrom</translation>
    </message>
    <message>
        <source>Cannot create file %s</source>
        <translation>Die Datei %s kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>TTypeStream</name>
    <message>
        <source>System Error.  Code: %d.
%s</source>
        <translation>Systemfehler.  Code: %d.
%s</translation>
    </message>
    <message>
        <source>Invalid datatype expected (%d)</source>
        <translation>Ungültiger Datentyp erwartet (%d)</translation>
    </message>
    <message>
        <source>Invalid string length (%d)</source>
        <translation>Ungültige Zeichenkettenlänge (%d)</translation>
    </message>
    <message>
        <source>File &quot;%s&quot; does not exist</source>
        <translation>Die Datei „%s“ existiert nicht</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>by Dudeza Games</source>
        <translation>von Dudeza Games</translation>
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
        <translation>Punktedifferenz nach dem Zug</translation>
    </message>
    <message>
        <source>End under best play from before it</source>
        <translation>Ergebnis bei bestem Spiel ab dem Zug davor</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 minus %2</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Best move</source>
        <translation>Bester Zug</translation>
    </message>
    <message>
        <source>Its value</source>
        <translation>Sein Wert</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>the move&apos;s number in the game</source>
        <translation>die Nummer des Zuges im Spiel</translation>
    </message>
    <message>
        <source>who moved</source>
        <translation>wer gezogen hat</translation>
    </message>
    <message>
        <source>the cell taken</source>
        <translation>das genommene Feld</translation>
    </message>
    <message>
        <source>the value taken</source>
        <translation>der genommene Wert</translation>
    </message>
    <message>
        <source>the cell the Expert search takes in the same position</source>
        <translation>das Feld, das die Experten-Suche in derselben Stellung nimmt</translation>
    </message>
    <message>
        <source>the value of that cell</source>
        <translation>der Wert dieses Feldes</translation>
    </message>
    <message>
        <source>the points the move gave away against the best move, counted to the end of the game</source>
        <translation>die Punkte, die der Zug gegenüber dem besten Zug bis zum Spielende verschenkt hat</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 Punkt</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>Analyse Game</source>
        <translation>Spiel analysieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Analysing the game: every move against the Expert search&apos;s best move...</source>
        <translation>Das Spiel wird analysiert: jeder Zug gegen den besten Zug der Experten-Suche …</translation>
    </message>
    <message>
        <source>%v of %m positions</source>
        <translation>%v von %m Stellungen</translation>
    </message>
    <message>
        <source>Cancelled at %v of %m positions</source>
        <translation>Abgebrochen bei %v von %m Stellungen</translation>
    </message>
    <message>
        <source>The analysis was cancelled.</source>
        <translation>Die Analyse wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Done: %m positions searched</source>
        <translation>Fertig: %m Stellungen durchsucht</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>row %1, col %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Points lost: %1 %2, %3 %4</source>
        <translation>Verlorene Punkte: %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>No move lost any points.</source>
        <translation>Kein Zug hat Punkte verloren.</translation>
    </message>
    <message>
        <source>Biggest mistake: move %1, %2 took %3 (%4) where %5 (%6) was best: %7 lost.</source>
        <translation>Größter Fehler: Zug %1, %2 nahm %3 (%4), wo %5 (%6) am besten war: %7 verloren.</translation>
    </message>
    <message>
        <source>The chart cannot be shown: %1.</source>
        <translation>Das Diagramm kann nicht gezeigt werden: %1.</translation>
    </message>
    <message>
        <source>Chart of the score difference</source>
        <translation>Diagramm der Punktedifferenz</translation>
    </message>
    <message>
        <source>Analysis progress</source>
        <translation>Fortschritt der Analyse</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>No moves analysed yet.</source>
        <translation>Noch keine Züge analysiert.</translation>
    </message>
    <message>
        <source>%1 minus %2 after each move, moves %3 to %4: %5 at the end, lowest %6 after move %7, highest %8 after move %9. Best play from the first move would end at %10.</source>
        <translation>%1 minus %2 nach jedem Zug, Züge %3 bis %4: %5 am Ende, am tiefsten %6 nach Zug %7, am höchsten %8 nach Zug %9. Bestes Spiel ab dem ersten Zug würde bei %10 enden.</translation>
    </message>
</context>
<context>
    <name>TfrmBroker</name>
    <message>
        <source>Broker</source>
        <translation>Broker</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;Encrypt the line to the broker (TLS)</source>
        <translation>Leitung zum Broker &amp;verschlüsseln (TLS)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Benutzer:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;wort:</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring, never in a file.</source>
        <translation>Das Passwort wird im Schlüsselbund der Arbeitsumgebung aufbewahrt, nie in einer Datei.</translation>
    </message>
    <message>
        <source>Type the broker&apos;s name or address, without spaces or slashes</source>
        <translation>Geben Sie Namen oder Adresse des Brokers ein, ohne Leerzeichen oder Schrägstriche</translation>
    </message>
    <message>
        <source>No desktop keyring (Secret Service) answers, so the password cannot be stored safely: it is kept until the program ends, and asked again next time.

%1</source>
        <translation>Kein Schlüsselbund der Arbeitsumgebung (Secret Service) antwortet, daher kann das Passwort nicht sicher gespeichert werden: Es bleibt bis zum Ende des Programms erhalten und wird beim nächsten Mal erneut abgefragt.

%1</translation>
    </message>
</context>
<context>
    <name>TfrmGameBoard</name>
    <message>
        <source>Game Board</source>
        <translation>Ergebnistafel</translation>
    </message>
    <message>
        <source>games won</source>
        <translation>gewonnene Spiele</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>Ein&amp;stellungen…</translation>
    </message>
    <message>
        <source>%1 won the last game</source>
        <translation>%1 gewann das letzte Spiel</translation>
    </message>
    <message>
        <source>%1 resigned the last game</source>
        <translation>%1 gab das letzte Spiel auf</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>mark of the last game&apos;s size</source>
        <translation>Zeichen der Größe des letzten Spiels</translation>
    </message>
    <message>
        <source>last game</source>
        <translation>letztes Spiel</translation>
    </message>
    <message>
        <source>%1&apos;s colour: %2</source>
        <translation>Farbe von %1: %2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, %2 %3, %4 %5</source>
        <translation>%1, %2 %3, %4 %5</translation>
    </message>
    <message>
        <source>No games won yet</source>
        <translation>Noch keine Spiele gewonnen</translation>
    </message>
    <message>
        <source>Games won: %1</source>
        <translation>Gewonnene Spiele: %1</translation>
    </message>
</context>
<context>
    <name>TfrmGames</name>
    <message>
        <source>Rating of %1</source>
        <translation>Wertung von %1</translation>
    </message>
    <message>
        <source>One deviation either side</source>
        <translation>Eine Abweichung nach oben und unten</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>&amp;Games</source>
        <translation>&amp;Spiele</translation>
    </message>
    <message>
        <source>&amp;Rating</source>
        <translation>&amp;Wertung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>S&amp;pieler:</translation>
    </message>
    <message>
        <source>Opp&amp;onent:</source>
        <translation>&amp;Gegner:</translation>
    </message>
    <message>
        <source>Any size</source>
        <translation>Alle Größen</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Brettgröße:</translation>
    </message>
    <message>
        <source>Any result</source>
        <translation>Alle Ergebnisse</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Resigned</source>
        <translation>Aufgegeben</translation>
    </message>
    <message>
        <source>Res&amp;ult:</source>
        <translation>E&amp;rgebnis:</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Gesamter Zeitraum</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Letzte 12 Monate</translation>
    </message>
    <message>
        <source>P&amp;eriod:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>a part of a name</source>
        <translation>Name oder Namensteil</translation>
    </message>
    <message>
        <source>&amp;Search names:</source>
        <translation>&amp;Namen suchen:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Analyse</source>
        <translation>&amp;Analysieren</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>P&amp;erson:</source>
        <translation>P&amp;erson:</translation>
    </message>
    <message>
        <source>Rating over time</source>
        <translation>Wertung im Lauf der Zeit</translation>
    </message>
    <message>
        <source>Games against each opponent</source>
        <translation>Spiele gegen jeden Gegner</translation>
    </message>
    <message>
        <source>Average difference</source>
        <translation>Mittlere Punktedifferenz</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Längste Siegesserie</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Alle Spieler</translation>
    </message>
    <message>
        <source>Anyone</source>
        <translation>Alle Gegner</translation>
    </message>
    <message>
        <source>Computer (%1)</source>
        <translation>Computer (%1)</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 Spiel</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 Spiele</translation>
    </message>
    <message>
        <source>No game of a person has been kept yet.</source>
        <translation>Es wurde noch kein Spiel einer Person aufbewahrt.</translation>
    </message>
    <message>
        <source>Rating %1 ± %2 after %3 games</source>
        <translation>Wertung %1 ± %2 nach %3 Spielen</translation>
    </message>
    <message>
        <source>The game cannot be opened: %1</source>
        <translation>Das Spiel lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>The game is no longer in the history.</source>
        <translation>Das Spiel ist nicht mehr im Verlauf.</translation>
    </message>
    <message>
        <source>Export Game</source>
        <translation>Spiel exportieren</translation>
    </message>
    <message>
        <source>Ludrim games (*.lgf)</source>
        <translation>Ludrim-Spiele (*.lgf)</translation>
    </message>
    <message>
        <source>The game cannot be written to %1: %2</source>
        <translation>Das Spiel lässt sich nicht nach %1 schreiben: %2</translation>
    </message>
    <message>
        <source>Delete the game of %1 against %2 of %3 from the history?</source>
        <translation>Das Spiel von %1 gegen %2 vom %3 aus dem Verlauf löschen?</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Won, opponent resigned</source>
        <translation>Gewonnen, Gegner hat aufgegeben</translation>
    </message>
</context>
<context>
    <name>TfrmHostGame</name>
    <message>
        <source>Host Game</source>
        <translation>Spiel anbieten</translation>
    </message>
    <message>
        <source>%1 x %1</source>
        <translation>%1 x %1</translation>
    </message>
    <message>
        <source>Board &amp;size:</source>
        <translation>Brett&amp;größe:</translation>
    </message>
    <message>
        <source>&amp;Vertical (player 2)</source>
        <translation>&amp;Senkrecht (Spieler 2)</translation>
    </message>
    <message>
        <source>You play:</source>
        <translation>Sie spielen:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>This machine:</source>
        <translation>Dieser Rechner:</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Beitrittscode:</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Anbieten</translation>
    </message>
    <message>
        <source>(shown once it listens)</source>
        <translation>(erscheint, sobald das Spiel angeboten wird)</translation>
    </message>
    <message>
        <source>Cannot listen on port %1: %2</source>
        <translation>Port %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Waiting for the other player to join on port %1...</source>
        <translation>Warte auf Port %1, bis der andere Spieler beitritt …</translation>
    </message>
    <message>
        <source>H&amp;orizontal (player 1, moves first)</source>
        <translation>&amp;Waagerecht (Spieler 1, zieht zuerst)</translation>
    </message>
    <message>
        <source>%1. Still waiting on port %2...</source>
        <translation>%1. Warte weiter auf Port %2 …</translation>
    </message>
    <message>
        <source>%1 wrong codes: someone may be guessing</source>
        <translation>%1 falsche Codes: Vielleicht versucht jemand zu raten</translation>
    </message>
    <message>
        <source>&amp;New Code</source>
        <translation>&amp;Neuer Code</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Broker:</source>
        <translation>Broker:</translation>
    </message>
    <message>
        <source>The code the other player typed was wrong. Read out this new code; waiting for them to join...</source>
        <translation>Der vom anderen Spieler eingegebene Code war falsch. Lesen Sie diesen neuen Code vor; warte auf den Beitritt …</translation>
    </message>
    <message>
        <source>Read out this code to the other player; waiting for them to join...</source>
        <translation>Lesen Sie dem anderen Spieler diesen Code vor; warte auf den Beitritt …</translation>
    </message>
    <message>
        <source>The code the other player typed was wrong; a new code is drawn...</source>
        <translation>Der vom anderen Spieler eingegebene Code war falsch; ein neuer Code wird gezogen …</translation>
    </message>
    <message>
        <source>The other player has the code; the game begins...</source>
        <translation>Der andere Spieler hat den Code; das Spiel beginnt …</translation>
    </message>
    <message>
        <source>Cannot reach the broker: %1</source>
        <translation>Der Broker ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>The broker %1 cannot be reached yet (%2); still trying...</source>
        <translation>Der Broker %1 ist noch nicht erreichbar (%2); neuer Versuch läuft …</translation>
    </message>
    <message>
        <source>Reaching the broker %1...</source>
        <translation>Verbinde mit dem Broker %1 …</translation>
    </message>
</context>
<context>
    <name>TfrmJoinGame</name>
    <message>
        <source>Join Game</source>
        <translation>Spiel beitreten</translation>
    </message>
    <message>
        <source>name, IPv4 or IPv6 address</source>
        <translation>Name, IPv4- oder IPv6-Adresse</translation>
    </message>
    <message>
        <source>Host&apos;s &amp;address:</source>
        <translation>&amp;Adresse des Anbieters:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>six digits</source>
        <translation>sechs Ziffern</translation>
    </message>
    <message>
        <source>Join &amp;code:</source>
        <translation>Beitritts&amp;code:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Beitreten</translation>
    </message>
    <message>
        <source>Type the host&apos;s address</source>
        <translation>Geben Sie die Adresse des Anbieters ein</translation>
    </message>
    <message>
        <source>The join code is six digits</source>
        <translation>Der Beitrittscode hat sechs Ziffern</translation>
    </message>
    <message>
        <source>Connecting to %1, port %2...</source>
        <translation>Verbinde mit %1, Port %2 …</translation>
    </message>
    <message>
        <source>Could not join: %1</source>
        <translation>Beitritt nicht möglich: %1</translation>
    </message>
    <message>
        <source>Broker:</source>
        <translation>Broker:</translation>
    </message>
    <message>
        <source>a number and two words, as 7-orange-harbour</source>
        <translation>eine Zahl und zwei Wörter, etwa 7-orange-harbour</translation>
    </message>
    <message>
        <source>The code is a number and two words, as 7-orange-harbour</source>
        <translation>Der Code besteht aus einer Zahl und zwei Wörtern, etwa 7-orange-harbour</translation>
    </message>
    <message>
        <source>Reaching the broker %1...</source>
        <translation>Verbinde mit dem Broker %1 …</translation>
    </message>
    <message>
        <source>The code was wrong. The host now has a new code: ask for it and try again</source>
        <translation>Der Code war falsch. Der Anbieter hat jetzt einen neuen Code: Fragen Sie danach und versuchen Sie es noch einmal</translation>
    </message>
    <message>
        <source>The code is right; the game begins...</source>
        <translation>Der Code stimmt; das Spiel beginnt …</translation>
    </message>
    <message>
        <source>Cannot reach the broker: %1</source>
        <translation>Der Broker ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>The broker %1 cannot be reached yet (%2); still trying...</source>
        <translation>Der Broker %1 ist noch nicht erreichbar (%2); neuer Versuch läuft …</translation>
    </message>
</context>
<context>
    <name>TfrmLudrimGame</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>start a new game</source>
        <translation>ein neues Spiel beginnen</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>Spiel &amp;laden</translation>
    </message>
    <message>
        <source>load a previous game</source>
        <translation>ein früheres Spiel laden</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>Spiel &amp;speichern</translation>
    </message>
    <message>
        <source>save game to disk</source>
        <translation>das Spiel auf der Festplatte speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>exit Ludrim game</source>
        <translation>das Ludrim-Spiel beenden</translation>
    </message>
    <message>
        <source>&amp;Resign</source>
        <translation>&amp;Aufgeben</translation>
    </message>
    <message>
        <source>resign and stop game</source>
        <translation>aufgeben und das Spiel beenden</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>Zug zurücknehmen</translation>
    </message>
    <message>
        <source>take back the last move</source>
        <translation>den letzten Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Redo Move</source>
        <translation>Zug wiederholen</translation>
    </message>
    <message>
        <source>play the move taken back again</source>
        <translation>den zurückgenommenen Zug erneut spielen</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>frame the cell the best search would take</source>
        <translation>das Feld einrahmen, das die stärkste Suche nehmen würde</translation>
    </message>
    <message>
        <source>Analyse Game</source>
        <translation>Spiel analysieren</translation>
    </message>
    <message>
        <source>set every move of the game against the best move the search finds</source>
        <translation>jeden Zug des Spiels mit dem besten Zug vergleichen, den die Suche findet</translation>
    </message>
    <message>
        <source>&amp;5 X 5</source>
        <translation>&amp;5 X 5</translation>
    </message>
    <message>
        <source>change to 5 x 5 game</source>
        <translation>zur Brettgröße 5 x 5 wechseln</translation>
    </message>
    <message>
        <source>&amp;6 X 6</source>
        <translation>&amp;6 X 6</translation>
    </message>
    <message>
        <source>change to 6 x 6 game</source>
        <translation>zur Brettgröße 6 x 6 wechseln</translation>
    </message>
    <message>
        <source>7 X 7</source>
        <translation>7 X 7</translation>
    </message>
    <message>
        <source>change to 7 x 7 game</source>
        <translation>zur Brettgröße 7 x 7 wechseln</translation>
    </message>
    <message>
        <source>&amp;8 x 8</source>
        <translation>&amp;8 x 8</translation>
    </message>
    <message>
        <source>change to 8 x 8 game</source>
        <translation>zur Brettgröße 8 x 8 wechseln</translation>
    </message>
    <message>
        <source>&amp;9 x 9</source>
        <translation>&amp;9 x 9</translation>
    </message>
    <message>
        <source>change to 9 x 9 game</source>
        <translation>zur Brettgröße 9 x 9 wechseln</translation>
    </message>
    <message>
        <source>1&amp;0 x 10</source>
        <translation>1&amp;0 x 10</translation>
    </message>
    <message>
        <source>change to 10 x 10 game</source>
        <translation>zur Brettgröße 10 x 10 wechseln</translation>
    </message>
    <message>
        <source>&amp;11 x 11</source>
        <translation>&amp;11 x 11</translation>
    </message>
    <message>
        <source>change to 11 x 11 game</source>
        <translation>zur Brettgröße 11 x 11 wechseln</translation>
    </message>
    <message>
        <source>1&amp;2 x 12</source>
        <translation>1&amp;2 x 12</translation>
    </message>
    <message>
        <source>change to 12 x 12 game</source>
        <translation>zur Brettgröße 12 x 12 wechseln</translation>
    </message>
    <message>
        <source>&amp;Game Board</source>
        <translation>&amp;Ergebnistafel</translation>
    </message>
    <message>
        <source>show ludrim game board</source>
        <translation>die Ludrim-Ergebnistafel zeigen</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>Ein&amp;stellungen…</translation>
    </message>
    <message>
        <source>edit game preferences</source>
        <translation>die Spieleinstellungen bearbeiten</translation>
    </message>
    <message>
        <source>&amp;About Ludrim...</source>
        <translation>Ü&amp;ber Ludrim…</translation>
    </message>
    <message>
        <source>about this game</source>
        <translation>über dieses Spiel</translation>
    </message>
    <message>
        <source>&amp;How To Use Ludrim</source>
        <translation>&amp;Anleitung zu Ludrim</translation>
    </message>
    <message>
        <source>Ludrim tutorial</source>
        <translation>Ludrim-Anleitung</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>view the help file</source>
        <translation>die Hilfedatei anzeigen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>scores</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Last Cell Value</source>
        <translation>Letzter Feldwert</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>Are you sure you wish to resign the game?</source>
        <translation>Möchten Sie das Spiel wirklich aufgeben?</translation>
    </message>
    <message>
        <source>To change the game size the current game will need to be stopped. Do you wish to resign?</source>
        <translation>Um die Brettgröße zu ändern, muss das laufende Spiel beendet werden. Möchten Sie aufgeben?</translation>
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
        <translation>Spiel läuft</translation>
    </message>
    <message>
        <source>%1 plays horizontal, %2 plays vertical</source>
        <translation>%1 spielt waagerecht, %2 spielt senkrecht</translation>
    </message>
    <message>
        <source>Game File (*.lgf);;All Files (*)</source>
        <translation>Spieldatei (*.lgf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Game File (*.lgf);;Text Game File (*.txt);;All Files (*)</source>
        <translation>Spieldatei (*.lgf);;Spieldatei als Text (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1&apos;s turn - </source>
        <translation>%1 ist am Zug - </translation>
    </message>
    <message>
        <source>ONLY ONE MOVE AVAILBLE</source>
        <translation>NUR EIN ZUG MÖGLICH</translation>
    </message>
    <message>
        <source>%1 moves available</source>
        <translation>%1 Züge möglich</translation>
    </message>
    <message>
        <source>%1 has resigned</source>
        <translation>%1 hat aufgegeben</translation>
    </message>
    <message>
        <source>%1 drawn with %2</source>
        <translation>%1 spielt unentschieden gegen %2</translation>
    </message>
    <message>
        <source>%1 beat %2</source>
        <translation>%1 schlägt %2</translation>
    </message>
    <message>
        <source>Stopped!</source>
        <translation>Abgebrochen!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>Game loaded. Saved on %1</source>
        <translation>Spiel geladen. Gespeichert am %1</translation>
    </message>
    <message>
        <source> - %1, undo starts here</source>
        <translation> - %1, Zurücknehmen beginnt hier</translation>
    </message>
    <message>
        <source>Game saved.</source>
        <translation>Spiel gespeichert.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Last cell value: %1</source>
        <translation>Letzter Feldwert: %1</translation>
    </message>
    <message>
        <source>&amp;Network Game</source>
        <translation>&amp;Netzwerkspiel</translation>
    </message>
    <message>
        <source>&amp;Host Game...</source>
        <translation>Spiel &amp;anbieten…</translation>
    </message>
    <message>
        <source>host a game for a player on another machine</source>
        <translation>ein Spiel für einen Spieler an einem anderen Rechner anbieten</translation>
    </message>
    <message>
        <source>&amp;Join Game...</source>
        <translation>Spiel &amp;beitreten…</translation>
    </message>
    <message>
        <source>join a game hosted on another machine</source>
        <translation>einem auf einem anderen Rechner angebotenen Spiel beitreten</translation>
    </message>
    <message>
        <source>Network Game</source>
        <translation>Netzwerkspiel</translation>
    </message>
    <message>
        <source>%1 declined the new game</source>
        <translation>%1 hat das neue Spiel abgelehnt</translation>
    </message>
    <message>
        <source>Ludrim [%1 x %1] - network game with %2</source>
        <translation>Ludrim [%1 x %1] - Netzwerkspiel mit %2</translation>
    </message>
    <message>
        <source>The connection to %1 was lost</source>
        <translation>Die Verbindung zu %1 ist abgebrochen</translation>
    </message>
    <message>
        <source>%1 has left the game</source>
        <translation>%1 hat das Spiel verlassen</translation>
    </message>
    <message>
        <source>%1 asks for a new %2 x %2 game. Do you wish to play it?</source>
        <translation>%1 möchte ein neues Spiel %2 x %2. Möchten Sie es spielen?</translation>
    </message>
    <message>
        <source>Waiting for %1 to answer...</source>
        <translation>Warten auf die Antwort von %1 …</translation>
    </message>
    <message>
        <source>Games...</source>
        <translation>Spiele…</translation>
    </message>
    <message>
        <source>every finished game, to look at again, and the players&apos; ratings</source>
        <translation>jedes beendete Spiel zum erneuten Ansehen und die Wertungen der Spieler</translation>
    </message>
    <message>
        <source>The game is offered again. The new join code is %1</source>
        <translation>Das Spiel wird wieder angeboten. Der neue Beitrittscode ist %1</translation>
    </message>
    <message>
        <source>Someone may be guessing the join code: no code is taken now. Host Game... offers this game again with a new code</source>
        <translation>Vielleicht versucht jemand, den Beitrittscode zu erraten: Zurzeit wird kein Code angenommen. Spiel anbieten… bietet dieses Spiel mit einem neuen Code wieder an</translation>
    </message>
    <message>
        <source>the other player</source>
        <translation>dem anderen Spieler</translation>
    </message>
    <message>
        <source>What %1 sent was refused; your game is kept as it was</source>
        <translation>Was von %1 kam, wurde abgelehnt; Ihr Spiel bleibt, wie es war</translation>
    </message>
    <message>
        <source>%1 refused this game; your game is kept as it was</source>
        <translation>Dieses Spiel wurde von %1 abgelehnt; Ihr Spiel bleibt, wie es war</translation>
    </message>
    <message>
        <source>You play %1, horizontal. %2 plays vertical</source>
        <translation>Sie spielen %1, waagerecht. %2 spielt senkrecht</translation>
    </message>
    <message>
        <source>You play %1, vertical. %2 plays horizontal</source>
        <translation>Sie spielen %1, senkrecht. %2 spielt waagerecht</translation>
    </message>
    <message>
        <source>Waiting for %1 to join again</source>
        <translation>Warten, bis %1 wieder beitritt</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>Warten auf %1…</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. %1 may join again with the code %2 (port %3)</source>
        <translation>Die Verbindung zu %1 ist abgebrochen. %1 kann mit dem Code %2 (Port %3) wieder beitreten</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Join Game... goes on with this game (code %2)</source>
        <translation>Die Verbindung zu %1 ist abgebrochen. Spiel beitreten… setzt dieses Spiel fort (Code %2)</translation>
    </message>
    <message>
        <source>You can resign only on your turn. Closing now leaves this game with %1 unfinished: it counts for neither of you. Close the window?</source>
        <translation>Sie können nur aufgeben, wenn Sie am Zug sind. Wenn Sie jetzt schließen, bleibt dieses Spiel mit %1 unbeendet und zählt für keinen von Ihnen. Fenster schließen?</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>%1 hosts a new game: the game cut off after %2 moves was left unfinished</source>
        <translation>%1 bietet ein neues Spiel an: Das nach %2 Zügen abgebrochene Spiel bleibt unbeendet</translation>
    </message>
    <message>
        <source>Your network game with %1 was cut off after %2 moves. Host it again, for %1 to join with the code %3? (No: host a new game.)</source>
        <translation>Ihr Netzwerkspiel mit %1 wurde nach %2 Zügen abgebrochen. Wieder anbieten, damit %1 mit dem Code %3 beitreten kann? (Nein: ein neues Spiel anbieten.)</translation>
    </message>
    <message>
        <source>Your game with %1 is offered again: %1 may join with the code %2 (port %3)</source>
        <translation>Ihr Spiel mit %1 wird wieder angeboten: %1 kann mit dem Code %2 (Port %3) beitreten</translation>
    </message>
    <message>
        <source>The connection to %1 is lost. A game here leaves this network game unfinished, and %1 cannot join it again. Leave it?</source>
        <translation>Die Verbindung zu %1 ist abgebrochen. Ein Spiel hier lässt dieses Netzwerkspiel unbeendet, und %1 kann ihm nicht mehr beitreten. Verlassen?</translation>
    </message>
    <message>
        <source>Your network game with %1 was cut off after %2 moves. Join it again, with the code %3? (No: join a new game.)</source>
        <translation>Ihr Netzwerkspiel mit %1 wurde nach %2 Zügen abgebrochen. Wieder beitreten, mit dem Code %3? (Nein: einem neuen Spiel beitreten.)</translation>
    </message>
    <message>
        <source>The connection to %1 is lost. This game stays kept: Host Game... or Join Game... goes on with it the next time. Close the window?</source>
        <translation>Die Verbindung zu %1 ist abgebrochen. Dieses Spiel bleibt aufbewahrt: Spiel anbieten… oder Spiel beitreten… setzt es beim nächsten Mal fort. Fenster schließen?</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. The game goes on by itself when both programs reach the broker again</source>
        <translation>Die Verbindung zu %1 ist abgebrochen. Das Spiel geht von selbst weiter, sobald beide Programme den Broker wieder erreichen</translation>
    </message>
</context>
<context>
    <name>TfrmNetGame</name>
    <message>
        <source>On this net&amp;work</source>
        <translation>Im &amp;eigenen Netzwerk</translation>
    </message>
    <message>
        <source>Over the &amp;internet</source>
        <translation>Über das &amp;Internet</translation>
    </message>
    <message>
        <source>Play:</source>
        <translation>Spielen:</translation>
    </message>
    <message>
        <source>%1, port %2, over TLS</source>
        <translation>%1, Port %2, über TLS</translation>
    </message>
    <message>
        <source>%1, port %2</source>
        <translation>%1, Port %2</translation>
    </message>
    <message>
        <source>&amp;Broker...</source>
        <translation>B&amp;roker …</translation>
    </message>
</context>
<context>
    <name>TfrmPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Angaben</translation>
    </message>
    <message>
        <source>Save &amp;Players Details</source>
        <translation>S&amp;pieler speichern</translation>
    </message>
    <message>
        <source>&amp;Save Score &amp;Board</source>
        <translation>Ergebnisse &amp;merken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>clear details and use system defaults</source>
        <translation>Angaben löschen und die Standardwerte nehmen</translation>
    </message>
    <message>
        <source>Player &amp;%1</source>
        <translation>Spieler &amp;%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Played By The Computer</source>
        <translation>Vom Computer gespielt</translation>
    </message>
    <message>
        <source>how strongly the computer plays</source>
        <translation>wie stark der Computer spielt</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Name von Spieler %1</translation>
    </message>
    <message>
        <source>Player %1 colour</source>
        <translation>Farbe von Spieler %1</translation>
    </message>
    <message>
        <source>Space or Enter chooses another colour</source>
        <translation>Leertaste oder Eingabe wählt eine andere Farbe</translation>
    </message>
    <message>
        <source>Player %1 played by the computer</source>
        <translation>Spieler %1 wird vom Computer gespielt</translation>
    </message>
    <message>
        <source>Player %1 level</source>
        <translation>Stufe von Spieler %1</translation>
    </message>
    <message>
        <source>Player %1 colour: %2</source>
        <translation>Farbe von Spieler %1: %2</translation>
    </message>
</context>
<context>
    <name>TfrmReplay</name>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>A&amp;nfang</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>&amp;Analyse</source>
        <translation>&amp;Analysieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>the first position (Home)</source>
        <translation>die erste Stellung (Pos1)</translation>
    </message>
    <message>
        <source>one move back (Left)</source>
        <translation>einen Zug zurück (Pfeil links)</translation>
    </message>
    <message>
        <source>one move forward (Right)</source>
        <translation>einen Zug vor (Pfeil rechts)</translation>
    </message>
    <message>
        <source>the last position (End)</source>
        <translation>die letzte Stellung (Ende)</translation>
    </message>
    <message>
        <source>%1 against %2 - %3</source>
        <translation>%1 gegen %2 - %3</translation>
    </message>
    <message>
        <source>%1: %2    %3: %4</source>
        <translation>%1: %2    %3: %4</translation>
    </message>
    <message>
        <source>Start: move 0 of %1</source>
        <translation>Anfang: Zug 0 von %1</translation>
    </message>
    <message>
        <source>Move %1 of %2: %3 took %4</source>
        <translation>Zug %1 von %2: %3 nahm %4</translation>
    </message>
</context>
<context>
    <name>TfrmSelectGameSize</name>
    <message>
        <source>Select Game Size</source>
        <translation>Brettgröße wählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Größe</translation>
    </message>
</context>
<context>
    <name>TfrmSplash</name>
    <message>
        <source>The help file &quot;Help.hlp&quot; could not be found. Reinstall Dudeza Ludrim to restore it.</source>
        <translation>Die Hilfedatei „Help.hlp“ wurde nicht gefunden. Installieren Sie Dudeza Ludrim neu, um sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>&amp;How To Play</source>
        <translation>Spiel&amp;anleitung</translation>
    </message>
    <message>
        <source>click to display instructions on how to play Dudeza Ludrim</source>
        <translation>klicken, um die Spielanleitung von Dudeza Ludrim anzuzeigen</translation>
    </message>
    <message>
        <source>shows instructions on how to play Dudeza Ludrim</source>
        <translation>zeigt die Spielanleitung von Dudeza Ludrim</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <source>click to play a game</source>
        <translation>klicken, um ein Spiel zu spielen</translation>
    </message>
    <message>
        <source>click to play the game</source>
        <translation>klicken, um das Spiel zu spielen</translation>
    </message>
    <message>
        <source>Pre&amp;ferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>show game preferences</source>
        <translation>die Spieleinstellungen zeigen</translation>
    </message>
    <message>
        <source>show games preferences</source>
        <translation>die Spieleinstellungen zeigen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>close Ludrim</source>
        <translation>Ludrim schließen</translation>
    </message>
    <message>
        <source>close Dudeza Ludrim</source>
        <translation>Dudeza Ludrim schließen</translation>
    </message>
    <message>
        <source>About Ludrim</source>
        <translation>Über Ludrim</translation>
    </message>
    <message>
        <source>double-click to visit our web site: </source>
        <translation>Doppelklick öffnet unsere Website: </translation>
    </message>
    <message>
        <source>An intriguing mathematical game of skill for all age ranges</source>
        <translation>Ein fesselndes Denkspiel mit Zahlen für jedes Alter</translation>
    </message>
    <message>
        <source>version 1.10</source>
        <translation>Version 1.10</translation>
    </message>
    <message>
        <source>click to visit our web site: </source>
        <translation>Klick öffnet unsere Website: </translation>
    </message>
    <message>
        <source>Dudeza Ludrim is free: play it, share it and enjoy it with family and friends.</source>
        <translation>Dudeza Ludrim ist frei: spielen, weitergeben, mit Familie und Freunden genießen.</translation>
    </message>
    <message>
        <source>For more board and puzzle games, visit our web site:</source>
        <translation>Weitere Brett- und Denkspiele finden Sie auf unserer Website:</translation>
    </message>
    <message>
        <source>Dudeza Ludrim logo</source>
        <translation>Logo von Dudeza Ludrim</translation>
    </message>
</context>
</TS>
