<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AbandonQuestion</name>
    <message>
        <source>Abandon this game? It counts as abandoned for both players.</source>
        <translation>Diese Partie aufgeben? Sie zählt für beide Spieler als aufgegeben.</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Weiterspielen</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
</context>
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>club</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>Apfel</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>Birne</translation>
    </message>
    <message>
        <source>cherries</source>
        <translation>Kirschen</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>Trauben</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>Wolke</translation>
    </message>
    <message>
        <source>umbrella</source>
        <translation>Schirm</translation>
    </message>
    <message>
        <source>snowflake</source>
        <translation>Schneeflocke</translation>
    </message>
    <message>
        <source>Shapes tile set</source>
        <translation>Steine: Formen</translation>
    </message>
    <message>
        <source>Card suits tile set</source>
        <translation>Steine: Kartenfarben</translation>
    </message>
    <message>
        <source>Fruit tile set</source>
        <translation>Steine: Obst</translation>
    </message>
    <message>
        <source>Weather tile set</source>
        <translation>Steine: Wetter</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>oben links</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>oben rechts</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>unten links</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>unten rechts</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Swap players</source>
        <translation>Spieler tauschen</translation>
    </message>
    <message>
        <source>Block lines example</source>
        <translation>Beispiel: Blockreihen</translation>
    </message>
    <message>
        <source>Picture lines example</source>
        <translation>Beispiel: Bildreihen</translation>
    </message>
    <message>
        <source>Position lines example</source>
        <translation>Beispiel: Positionsreihen</translation>
    </message>
    <message>
        <source>Swap the two players</source>
        <translation>Die beiden Spieler tauschen</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>ohne Bild</translation>
    </message>
    <message>
        <source>Block %1, %2, %3: %4, %5</source>
        <translation>Block %1, %2, %3: %4, %5</translation>
    </message>
    <message>
        <source>Player %1: %2, person</source>
        <translation>Spieler %1: %2, Mensch</translation>
    </message>
    <message>
        <source>Player %1: %2, computer, %3</source>
        <translation>Spieler %1: %2, Computer, %3</translation>
    </message>
    <message>
        <source>To move</source>
        <translation>Am Zug</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>This program cannot be played on a monochrome display.</source>
        <translation>Dieses Programm kann nicht auf einem Schwarzweiß-Bildschirm gespielt werden.</translation>
    </message>
    <message>
        <source>This program is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>Dieses Programm braucht einen Bildschirm mit mindestens 256 Farben. Ihr Bildschirm zeigt nur 16 Farben, darunter leidet die Grafik des Spiels. Trotzdem fortfahren?</translation>
    </message>
</context>
<context>
    <name>DlgAbout</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Cubango</source>
        <translation>Cubango</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>Schau vorbei!</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>Viel zu entdecken!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Beim Start zeigen</translation>
    </message>
</context>
<context>
    <name>DlgPlayers</name>
    <message>
        <source>Select Player</source>
        <translation>Spieler wählen</translation>
    </message>
    <message>
        <source>This built-in name cannot be modified</source>
        <translation>Fester Name, nicht änderbar</translation>
    </message>
    <message>
        <source>Computer-controlled</source>
        <translation>Computergesteuert</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>Another copy of Cubango (process %1) is running but not answering. Start this copy anyway?</source>
        <translation>Eine andere Kopie von Cubango (Prozess %1) läuft, antwortet aber nicht. Diese Kopie trotzdem starten?</translation>
    </message>
</context>
<context>
    <name>LevelNames</name>
    <message>
        <source>Easiest</source>
        <translation>Sehr leicht</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Hardest</source>
        <translation>Sehr schwer</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Profi</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Perfekt</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Start anyway</source>
        <translation>Trotzdem starten</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>it is not a picture library</source>
        <translation>sie ist keine Bildbibliothek</translation>
    </message>
    <message>
        <source>it is too large for a picture library</source>
        <translation>sie ist zu groß für eine Bildbibliothek</translation>
    </message>
    <message>
        <source>the file is cut short or its records are damaged</source>
        <translation>die Datei ist abgeschnitten oder ihre Einträge sind beschädigt</translation>
    </message>
    <message>
        <source>the data of a picture in it is damaged</source>
        <translation>die Daten eines Bildes darin sind beschädigt</translation>
    </message>
    <message>
        <source>the file changed while the game used it</source>
        <translation>die Datei hat sich geändert, während das Spiel sie benutzte</translation>
    </message>
    <message>
        <source>The picture library &quot;%1&quot; cannot be used: %2. Please re-install the game.</source>
        <translation>Die Bildbibliothek „%1“ kann nicht verwendet werden: %2. Bitte installiere das Spiel neu.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>%1 won, %2 drawn, %3 lost, %4 abandoned</source>
        <translation>%1 gewonnen, %2 unentschieden, %3 verloren, %4 abgebrochen</translation>
    </message>
    <message>
        <source>%1 won, %2 drawn, %3 lost</source>
        <translation>%1 gewonnen, %2 unentschieden, %3 verloren</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>It&apos;s a draw!</source>
        <translation>Unentschieden!</translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation>%1 gewinnt</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>The player list &quot;%1&quot; cannot be read: %2. This game starts with the built-in players and leaves the file as it is; check the file and start the game again.</source>
        <translation>Die Spielerliste „%1“ kann nicht gelesen werden: %2. Dieses Spiel beginnt mit den festen Spielern und lässt die Datei, wie sie ist; prüfe die Datei und starte das Spiel neu.</translation>
    </message>
    <message>
        <source>Cannot save the player list to &quot;%1&quot;: %2</source>
        <translation>Die Spielerliste kann nicht in „%1“ gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>es ist ein Ordner, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es ist ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>es ist ein FIFO, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es ist ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Auf dem Datenträger ist kein Platz mehr frei</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Das Speicherkontingent ist erschöpft</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler des Datenträgers</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Vorgang nicht erlaubt</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Kein Ordner</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>kein Dateiname</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which does not exist</source>
        <translation>es ist eine Verknüpfung auf „%1“, das es nicht gibt</translation>
    </message>
    <message>
        <source>it leads to &quot;%1&quot;, and %2</source>
        <translation>es führt zu „%1“, und %2</translation>
    </message>
    <message>
        <source>too many levels of links</source>
        <translation>zu viele Verknüpfungen hintereinander</translation>
    </message>
    <message>
        <source>its link cannot be read</source>
        <translation>seine Verknüpfung kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>no free name for a temporary file beside it</source>
        <translation>daneben ist kein Name für eine vorläufige Datei frei</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Sorry! Cubango cannot find the needed file &quot;%1&quot;.</source>
        <translation>Cubango findet die benötigte Datei „%1“ leider nicht.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; for the game&apos;s files does not exist.</source>
        <translation>Der Ordner „%1“ für die Dateien des Spiels existiert nicht.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; for the game&apos;s files does not exist and cannot be made. Check that you may write there, then start the game again.</source>
        <translation>Der Ordner „%1“ für die Dateien des Spiels existiert nicht und kann nicht angelegt werden. Prüfe, ob du dort schreiben darfst, und starte das Spiel dann neu.</translation>
    </message>
    <message>
        <source>%1

The folder is named by the setting &quot;%2&quot; in &quot;%3&quot;. Forget this setting and start with the usual folder?</source>
        <translation>%1

Der Ordner ist durch die Einstellung „%2“ in „%3“ festgelegt. Diese Einstellung vergessen und mit dem üblichen Ordner starten?</translation>
    </message>
</context>
<context>
    <name>TDlgAbout</name>
    <message>
        <source>%1: About</source>
        <translation>%1: Info</translation>
    </message>
    <message>
        <source>Home of Lanternfall, the tile-sliding puzzle</source>
        <translation>Auch von uns: Lanternfall, das Schiebepuzzle</translation>
    </message>
    <message>
        <source>Home of Skipjack Sails, a race on the waves</source>
        <translation>Auch von uns: Skipjack Sails, das Wellenrennen</translation>
    </message>
    <message>
        <source>Home of Mossgarden, the patient card game</source>
        <translation>Auch von uns: Mossgarden, die Patience</translation>
    </message>
    <message>
        <source>Cubango is freeware from our web site</source>
        <translation>Cubango ist kostenlos auf unserer Website</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 the Cubango developers</source>
        <translation>Copyright (c) 2026 die Cubango-Entwickler</translation>
    </message>
    <message>
        <source>Thanks for playing! Tell your friends where they can find Cubango.</source>
        <translation>Danke fürs Spielen! Sag deinen Freunden, wo es Cubango gibt.</translation>
    </message>
</context>
<context>
    <name>TDlgPlayers</name>
    <message>
        <source>Select Player #%1</source>
        <translation>Spieler %1 wählen</translation>
    </message>
    <message>
        <source>Delete %1 from the players, with the record of their games?</source>
        <translation>%1 mitsamt der Spielbilanz aus den Spielern löschen?</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Spielstärke</translation>
    </message>
    <message>
        <source>%1 is renamed to %2, the name of another player: the two become one player, with their records added together. Rename %1 all the same?</source>
        <translation>%1 wird in %2 umbenannt, den Namen eines anderen Spielers: Die beiden werden ein Spieler, und ihre Bilanzen werden zusammengezählt. %1 trotzdem umbenennen?</translation>
    </message>
</context>
<context>
    <name>TDlgStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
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
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Aufgegeben</translation>
    </message>
    <message>
        <source>Games of each player against each opponent</source>
        <translation>Spiele jedes Spielers gegen jeden Gegner</translation>
    </message>
    <message>
        <source>Clear &amp;row</source>
        <translation>&amp;Zeile löschen</translation>
    </message>
    <message>
        <source>Clear &amp;all</source>
        <translation>&amp;Alle löschen</translation>
    </message>
    <message>
        <source>Clear the games between %1 and %2 from the records?</source>
        <translation>Die Spiele zwischen %1 und %2 aus der Bilanz löschen?</translation>
    </message>
    <message>
        <source>Clear every player&apos;s games from the records?</source>
        <translation>Die Spiele aller Spieler aus der Bilanz löschen?</translation>
    </message>
</context>
<context>
    <name>TFormCBG</name>
    <message>
        <source>%1 encountered a problem on start-up: %2</source>
        <translation>%1 ist beim Start auf ein Problem gestoßen: %2</translation>
    </message>
    <message>
        <source>The players&apos; records &quot;%1&quot; cannot be read: %2. This game leaves the file as it is and saves no results this time; check the file and start the game again.</source>
        <translation>Die Bilanzen der Spieler „%1“ können nicht gelesen werden: %2. Dieses Spiel lässt die Datei, wie sie ist, und speichert diesmal keine Ergebnisse; prüfe die Datei und starte das Spiel neu.</translation>
    </message>
    <message>
        <source>The manual is not installed: %1</source>
        <translation>Das Handbuch ist nicht installiert: %1</translation>
    </message>
</context>
<context>
    <name>TGameActions</name>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Ein neues Spiel beginnen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Take back the last move</source>
        <translation>Den letzten Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Make the move taken back again</source>
        <translation>Den zurückgenommenen Zug wieder ausführen</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Show a good cell for the player to move</source>
        <translation>Ein gutes Feld für den Spieler am Zug zeigen</translation>
    </message>
    <message>
        <source>Threat lens</source>
        <translation>Gefahrenlupe</translation>
    </message>
    <message>
        <source>Mark every cell that completes a line of three</source>
        <translation>Jedes Feld markieren, das eine Dreierreihe vollendet</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Show or hide the rules</source>
        <translation>Die Regeln zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Player 1...</source>
        <translation>Spieler 1 ...</translation>
    </message>
    <message>
        <source>Choose the first player</source>
        <translation>Den ersten Spieler wählen</translation>
    </message>
    <message>
        <source>Player 2...</source>
        <translation>Spieler 2 ...</translation>
    </message>
    <message>
        <source>Choose the second player</source>
        <translation>Den zweiten Spieler wählen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Info ...</translation>
    </message>
    <message>
        <source>About the game</source>
        <translation>Über das Spiel</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Zug</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Exit game</source>
        <translation>Partie aufgeben</translation>
    </message>
    <message>
        <source>End the game</source>
        <translation>Die Partie aufgeben</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistik...</translation>
    </message>
    <message>
        <source>Every player&apos;s games against each opponent</source>
        <translation>Die Spiele jedes Spielers gegen jeden Gegner</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Fill the screen with the game; Escape leaves it</source>
        <translation>Das Spiel füllt den Bildschirm; Esc kehrt zurück</translation>
    </message>
    <message>
        <source>Show menu bar</source>
        <translation>Menüleiste zeigen</translation>
    </message>
    <message>
        <source>Show or hide the menu bar</source>
        <translation>Die Menüleiste zeigen oder verbergen</translation>
    </message>
    <message>
        <source>As designed</source>
        <translation>Wie vorgesehen</translation>
    </message>
    <message>
        <source>The computer answers after a short pause</source>
        <translation>Der Computer antwortet nach einer kurzen Pause</translation>
    </message>
    <message>
        <source>Computer&apos;s pace</source>
        <translation>Tempo des Computers</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>The computer answers at once</source>
        <translation>Der Computer antwortet sofort</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Open the manual in the browser</source>
        <translation>Das Handbuch im Browser öffnen</translation>
    </message>
    <message>
        <source>Keys...</source>
        <translation>Tasten...</translation>
    </message>
    <message>
        <source>List the keys of every command</source>
        <translation>Die Tasten aller Befehle auflisten</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Play the game&apos;s sounds</source>
        <translation>Die Klänge des Spiels abspielen</translation>
    </message>
</context>
<context>
    <name>TMainFrame</name>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
</context>
<context>
    <name>TStatusLine</name>
    <message>
        <source>Press Start to play</source>
        <translation>Drücke Start zum Spielen</translation>
    </message>
    <message>
        <source>%1 is thinking...</source>
        <translation>%1 denkt nach ...</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>%1 ist am Zug</translation>
    </message>
    <message>
        <source>That cell is taken</source>
        <translation>Dieses Feld ist besetzt</translation>
    </message>
    <message>
        <source>Wait for %1</source>
        <translation>Warte auf den Zug von %1</translation>
    </message>
    <message>
        <source>Winning move</source>
        <translation>Gewinnzug</translation>
    </message>
</context>
</TS>
