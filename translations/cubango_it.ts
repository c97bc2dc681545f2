<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AbandonQuestion</name>
    <message>
        <source>Abandon this game? It counts as abandoned for both players.</source>
        <translation>Abbandonare questa partita? Conta come abbandonata per entrambi i giocatori.</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Abbandona</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Continua a giocare</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Non chiedere più</translation>
    </message>
</context>
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Riga %1</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>cerchio</translation>
    </message>
    <message>
        <source>square</source>
        <translation>quadrato</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>triangolo</translation>
    </message>
    <message>
        <source>star</source>
        <translation>stella</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>picche</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>cuori</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>quadri</translation>
    </message>
    <message>
        <source>club</source>
        <translation>fiori</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>mela</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>pera</translation>
    </message>
    <message>
        <source>cherries</source>
        <translation>ciliegie</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>uva</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>sole</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>nuvola</translation>
    </message>
    <message>
        <source>umbrella</source>
        <translation>ombrello</translation>
    </message>
    <message>
        <source>snowflake</source>
        <translation>fiocco di neve</translation>
    </message>
    <message>
        <source>Shapes tile set</source>
        <translation>Pedine: forme</translation>
    </message>
    <message>
        <source>Card suits tile set</source>
        <translation>Pedine: semi delle carte</translation>
    </message>
    <message>
        <source>Fruit tile set</source>
        <translation>Pedine: frutta</translation>
    </message>
    <message>
        <source>Weather tile set</source>
        <translation>Pedine: meteo</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>in alto a sinistra</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>in alto a destra</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>in basso a sinistra</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>in basso a destra</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>libera</translation>
    </message>
    <message>
        <source>player 1</source>
        <translation>giocatore 1</translation>
    </message>
    <message>
        <source>player 2</source>
        <translation>giocatore 2</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>Swap players</source>
        <translation>Scambia giocatori</translation>
    </message>
    <message>
        <source>Block lines example</source>
        <translation>Esempio: linee di blocco</translation>
    </message>
    <message>
        <source>Picture lines example</source>
        <translation>Esempio: linee di figure</translation>
    </message>
    <message>
        <source>Position lines example</source>
        <translation>Esempio: linee di posizione</translation>
    </message>
    <message>
        <source>Swap the two players</source>
        <translation>Scambia i due giocatori</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>senza figura</translation>
    </message>
    <message>
        <source>Block %1, %2, %3: %4, %5</source>
        <translation>Blocco %1, %2, %3: %4, %5</translation>
    </message>
    <message>
        <source>Player %1: %2, person</source>
        <translation>Giocatore %1: %2, persona</translation>
    </message>
    <message>
        <source>Player %1: %2, computer, %3</source>
        <translation>Giocatore %1: %2, computer, %3</translation>
    </message>
    <message>
        <source>To move</source>
        <translation>Di turno</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>This program cannot be played on a monochrome display.</source>
        <translation>Questo programma non si può giocare su uno schermo monocromatico.</translation>
    </message>
    <message>
        <source>This program is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>Questo programma è pensato per uno schermo di almeno 256 colori. Il tuo schermo ne mostra solo 16 e la grafica del gioco ne risentirà. Continuare comunque?</translation>
    </message>
</context>
<context>
    <name>DlgAbout</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Cubango</source>
        <translation>Cubango</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>Vieni a trovarci!</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>Tanto da scoprire!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Mostra all&apos;avvio</translation>
    </message>
</context>
<context>
    <name>DlgPlayers</name>
    <message>
        <source>Select Player</source>
        <translation>Scegli giocatore</translation>
    </message>
    <message>
        <source>This built-in name cannot be modified</source>
        <translation>Nome fisso, non modificabile</translation>
    </message>
    <message>
        <source>Computer-controlled</source>
        <translation>Gioca il computer</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>Another copy of Cubango (process %1) is running but not answering. Start this copy anyway?</source>
        <translation>Un&apos;altra copia di Cubango (processo %1) è in esecuzione ma non risponde. Avviare comunque questa copia?</translation>
    </message>
</context>
<context>
    <name>LevelNames</name>
    <message>
        <source>Easiest</source>
        <translation>Molto facile</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Hardest</source>
        <translation>Molto difficile</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Asso</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Perfetto</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Start anyway</source>
        <translation>Avvia comunque</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>it is not a picture library</source>
        <translation>non è una libreria di immagini</translation>
    </message>
    <message>
        <source>it is too large for a picture library</source>
        <translation>è troppo grande per una libreria di immagini</translation>
    </message>
    <message>
        <source>the file is cut short or its records are damaged</source>
        <translation>il file è troncato o i suoi record sono danneggiati</translation>
    </message>
    <message>
        <source>the data of a picture in it is damaged</source>
        <translation>i dati di un&apos;immagine che contiene sono danneggiati</translation>
    </message>
    <message>
        <source>the file changed while the game used it</source>
        <translation>il file è cambiato mentre il gioco lo usava</translation>
    </message>
    <message>
        <source>The picture library &quot;%1&quot; cannot be used: %2. Please re-install the game.</source>
        <translation>Impossibile usare la libreria di immagini «%1»: %2. Reinstalla il gioco.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>%1 won, %2 drawn, %3 lost, %4 abandoned</source>
        <translation>%1 vinte, %2 pari, %3 perse, %4 abbandonate</translation>
    </message>
    <message>
        <source>%1 won, %2 drawn, %3 lost</source>
        <translation>%1 vinte, %2 pari, %3 perse</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>It&apos;s a draw!</source>
        <translation>Pareggio!</translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation>Vince %1</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>The player list &quot;%1&quot; cannot be read: %2. This game starts with the built-in players and leaves the file as it is; check the file and start the game again.</source>
        <translation>Impossibile leggere l&apos;elenco dei giocatori «%1»: %2. Questa partita inizia con i giocatori predefiniti e lascia il file com&apos;è; controlla il file e riavvia il gioco.</translation>
    </message>
    <message>
        <source>Cannot save the player list to &quot;%1&quot;: %2</source>
        <translation>Impossibile salvare l&apos;elenco dei giocatori in «%1»: %2</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>Impossibile salvare «%1»: %2</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>è una cartella, non un file normale</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>è un dispositivo, non un file normale</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>è un FIFO, non un file normale</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>è un socket, non un file normale</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Non c&apos;è più spazio sul disco</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>La quota del disco è esaurita</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Errore di input/output del disco</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operazione non consentita</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Il disco è di sola lettura</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>File o cartella inesistente</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Non è una cartella</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome del file troppo lungo</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>nessun nome di file</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which does not exist</source>
        <translation>è un collegamento a «%1», che non esiste</translation>
    </message>
    <message>
        <source>it leads to &quot;%1&quot;, and %2</source>
        <translation>porta a «%1», e %2</translation>
    </message>
    <message>
        <source>too many levels of links</source>
        <translation>troppi collegamenti in fila</translation>
    </message>
    <message>
        <source>its link cannot be read</source>
        <translation>il suo collegamento non può essere letto</translation>
    </message>
    <message>
        <source>no free name for a temporary file beside it</source>
        <translation>nessun nome libero per un file temporaneo accanto</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Sorry! Cubango cannot find the needed file &quot;%1&quot;.</source>
        <translation>Spiacenti! Cubango non trova il file necessario «%1».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; for the game&apos;s files does not exist.</source>
        <translation>La cartella «%1» per i file del gioco non esiste.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; for the game&apos;s files does not exist and cannot be made. Check that you may write there, then start the game again.</source>
        <translation>La cartella «%1» per i file del gioco non esiste e non può essere creata. Controlla di poterci scrivere, poi riavvia il gioco.</translation>
    </message>
    <message>
        <source>%1

The folder is named by the setting &quot;%2&quot; in &quot;%3&quot;. Forget this setting and start with the usual folder?</source>
        <translation>%1

La cartella è indicata dall&apos;impostazione «%2» in «%3». Dimenticare questa impostazione e avviare con la cartella consueta?</translation>
    </message>
</context>
<context>
    <name>TDlgAbout</name>
    <message>
        <source>%1: About</source>
        <translation>%1: informazioni</translation>
    </message>
    <message>
        <source>Home of Lanternfall, the tile-sliding puzzle</source>
        <translation>Qui c&apos;è anche Lanternfall, il gioco del quindici</translation>
    </message>
    <message>
        <source>Home of Skipjack Sails, a race on the waves</source>
        <translation>Qui c&apos;è anche Skipjack Sails, una regata tra le onde</translation>
    </message>
    <message>
        <source>Home of Mossgarden, the patient card game</source>
        <translation>Qui c&apos;è anche Mossgarden, il solitario di carte</translation>
    </message>
    <message>
        <source>Cubango is freeware from our web site</source>
        <translation>Cubango è gratuito sul nostro sito</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 the Cubango developers</source>
        <translation>Copyright (c) 2026 gli sviluppatori di Cubango</translation>
    </message>
    <message>
        <source>Thanks for playing! Tell your friends where they can find Cubango.</source>
        <translation>Grazie per aver giocato! Di&apos; ai tuoi amici dove trovare Cubango.</translation>
    </message>
</context>
<context>
    <name>TDlgPlayers</name>
    <message>
        <source>Select Player #%1</source>
        <translation>Scegli il giocatore %1</translation>
    </message>
    <message>
        <source>Delete %1 from the players, with the record of their games?</source>
        <translation>Eliminare %1 dai giocatori, insieme al bilancio delle sue partite?</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>%1 is renamed to %2, the name of another player: the two become one player, with their records added together. Rename %1 all the same?</source>
        <translation>%1 viene rinominato in %2, il nome di un altro giocatore: i due diventano un solo giocatore e i loro bilanci si sommano. Rinominare comunque %1?</translation>
    </message>
</context>
<context>
    <name>TDlgStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Avversario</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vinte</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Pari</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perse</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abbandonate</translation>
    </message>
    <message>
        <source>Games of each player against each opponent</source>
        <translation>Partite di ogni giocatore contro ogni avversario</translation>
    </message>
    <message>
        <source>Clear &amp;row</source>
        <translation>Cancella &amp;riga</translation>
    </message>
    <message>
        <source>Clear &amp;all</source>
        <translation>Cancella &amp;tutto</translation>
    </message>
    <message>
        <source>Clear the games between %1 and %2 from the records?</source>
        <translation>Cancellare dal bilancio le partite tra %1 e %2?</translation>
    </message>
    <message>
        <source>Clear every player&apos;s games from the records?</source>
        <translation>Cancellare dal bilancio le partite di tutti i giocatori?</translation>
    </message>
</context>
<context>
    <name>TFormCBG</name>
    <message>
        <source>%1 encountered a problem on start-up: %2</source>
        <translation>%1 ha riscontrato un problema all&apos;avvio: %2</translation>
    </message>
    <message>
        <source>The players&apos; records &quot;%1&quot; cannot be read: %2. This game leaves the file as it is and saves no results this time; check the file and start the game again.</source>
        <translation>Impossibile leggere i risultati dei giocatori «%1»: %2. Questa partita lascia il file com&apos;è e stavolta non salva risultati; controlla il file e riavvia il gioco.</translation>
    </message>
    <message>
        <source>The manual is not installed: %1</source>
        <translation>Il manuale non è installato: %1</translation>
    </message>
</context>
<context>
    <name>TGameActions</name>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Inizia una nuova partita</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla mossa</translation>
    </message>
    <message>
        <source>Take back the last move</source>
        <translation>Annulla l&apos;ultima mossa</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti mossa</translation>
    </message>
    <message>
        <source>Make the move taken back again</source>
        <translation>Rifai la mossa annullata</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Show a good cell for the player to move</source>
        <translation>Mostra una buona casella a chi deve muovere</translation>
    </message>
    <message>
        <source>Threat lens</source>
        <translation>Lente delle minacce</translation>
    </message>
    <message>
        <source>Mark every cell that completes a line of three</source>
        <translation>Segna ogni casella che completa una linea di tre</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>Show or hide the rules</source>
        <translation>Mostra o nascondi le regole</translation>
    </message>
    <message>
        <source>Player 1...</source>
        <translation>Giocatore 1...</translation>
    </message>
    <message>
        <source>Choose the first player</source>
        <translation>Scegli il primo giocatore</translation>
    </message>
    <message>
        <source>Player 2...</source>
        <translation>Giocatore 2...</translation>
    </message>
    <message>
        <source>Choose the second player</source>
        <translation>Scegli il secondo giocatore</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>About the game</source>
        <translation>Informazioni sul gioco</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <translation>Esci dal gioco</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Mossa</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Exit game</source>
        <translation>Termina la partita</translation>
    </message>
    <message>
        <source>End the game</source>
        <translation>Termina la partita</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistiche...</translation>
    </message>
    <message>
        <source>Every player&apos;s games against each opponent</source>
        <translation>Le partite di ogni giocatore contro ogni avversario</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Fill the screen with the game; Escape leaves it</source>
        <translation>Il gioco riempie lo schermo; Esc esce</translation>
    </message>
    <message>
        <source>Show menu bar</source>
        <translation>Mostra barra dei menu</translation>
    </message>
    <message>
        <source>Show or hide the menu bar</source>
        <translation>Mostra o nascondi la barra dei menu</translation>
    </message>
    <message>
        <source>As designed</source>
        <translation>Come previsto</translation>
    </message>
    <message>
        <source>The computer answers after a short pause</source>
        <translation>Il computer risponde dopo una breve pausa</translation>
    </message>
    <message>
        <source>Computer&apos;s pace</source>
        <translation>Ritmo del computer</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>The computer answers at once</source>
        <translation>Il computer risponde subito</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Open the manual in the browser</source>
        <translation>Apri il manuale nel browser</translation>
    </message>
    <message>
        <source>Keys...</source>
        <translation>Tasti...</translation>
    </message>
    <message>
        <source>List the keys of every command</source>
        <translation>Elenca i tasti di ogni comando</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Play the game&apos;s sounds</source>
        <translation>Riprodurre i suoni del gioco</translation>
    </message>
</context>
<context>
    <name>TMainFrame</name>
    <message>
        <source>Menu bar</source>
        <translation>Barra dei menu</translation>
    </message>
</context>
<context>
    <name>TStatusLine</name>
    <message>
        <source>Press Start to play</source>
        <translation>Premi Inizia per giocare</translation>
    </message>
    <message>
        <source>%1 is thinking...</source>
        <translation>%1 sta pensando...</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>Tocca a %1</translation>
    </message>
    <message>
        <source>That cell is taken</source>
        <translation>Quella casella è occupata</translation>
    </message>
    <message>
        <source>Wait for %1</source>
        <translation>Aspetta la mossa di %1</translation>
    </message>
    <message>
        <source>Winning move</source>
        <translation>Mossa vincente</translation>
    </message>
</context>
</TS>
