<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AbandonQuestion</name>
    <message>
        <source>Abandon this game? It counts as abandoned for both players.</source>
        <translation>¿Abandonar esta partida? Cuenta como abandonada para los dos jugadores.</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Abandonar</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Seguir jugando</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>No volver a preguntar</translation>
    </message>
</context>
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>círculo</translation>
    </message>
    <message>
        <source>square</source>
        <translation>cuadrado</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>triángulo</translation>
    </message>
    <message>
        <source>star</source>
        <translation>estrella</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>club</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>manzana</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>pera</translation>
    </message>
    <message>
        <source>cherries</source>
        <translation>cerezas</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>uvas</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>nube</translation>
    </message>
    <message>
        <source>umbrella</source>
        <translation>paraguas</translation>
    </message>
    <message>
        <source>snowflake</source>
        <translation>copo de nieve</translation>
    </message>
    <message>
        <source>Shapes tile set</source>
        <translation>Fichas: formas</translation>
    </message>
    <message>
        <source>Card suits tile set</source>
        <translation>Fichas: palos de la baraja</translation>
    </message>
    <message>
        <source>Fruit tile set</source>
        <translation>Fichas: frutas</translation>
    </message>
    <message>
        <source>Weather tile set</source>
        <translation>Fichas: tiempo</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>arriba a la izquierda</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>arriba a la derecha</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>abajo a la izquierda</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>abajo a la derecha</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>player 1</source>
        <translation>jugador 1</translation>
    </message>
    <message>
        <source>player 2</source>
        <translation>jugador 2</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Swap players</source>
        <translation>Cambiar jugadores</translation>
    </message>
    <message>
        <source>Block lines example</source>
        <translation>Ejemplo: líneas de bloque</translation>
    </message>
    <message>
        <source>Picture lines example</source>
        <translation>Ejemplo: líneas de dibujos</translation>
    </message>
    <message>
        <source>Position lines example</source>
        <translation>Ejemplo: líneas de posición</translation>
    </message>
    <message>
        <source>Swap the two players</source>
        <translation>Intercambiar los dos jugadores</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>sin dibujo</translation>
    </message>
    <message>
        <source>Block %1, %2, %3: %4, %5</source>
        <translation>Bloque %1, %2, %3: %4, %5</translation>
    </message>
    <message>
        <source>Player %1: %2, person</source>
        <translation>Jugador %1: %2, persona</translation>
    </message>
    <message>
        <source>Player %1: %2, computer, %3</source>
        <translation>Jugador %1: %2, ordenador, %3</translation>
    </message>
    <message>
        <source>To move</source>
        <translation>En turno</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Esperando</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>This program cannot be played on a monochrome display.</source>
        <translation>Este programa no se puede jugar en una pantalla monocroma.</translation>
    </message>
    <message>
        <source>This program is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>Este programa está pensado para una pantalla de al menos 256 colores. La suya muestra solo 16, lo que empeorará el aspecto de los gráficos del juego. ¿Continuar de todos modos?</translation>
    </message>
</context>
<context>
    <name>DlgAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Cubango</source>
        <translation>Cubango</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>¡Ven a vernos!</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>¡Mucho que ver y hacer!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Mostrar al empezar</translation>
    </message>
</context>
<context>
    <name>DlgPlayers</name>
    <message>
        <source>Select Player</source>
        <translation>Elegir jugador</translation>
    </message>
    <message>
        <source>This built-in name cannot be modified</source>
        <translation>Este nombre fijo no se puede cambiar</translation>
    </message>
    <message>
        <source>Computer-controlled</source>
        <translation>Juega el ordenador</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>Another copy of Cubango (process %1) is running but not answering. Start this copy anyway?</source>
        <translation>Otra copia de Cubango (proceso %1) se está ejecutando pero no responde. ¿Iniciar esta copia de todos modos?</translation>
    </message>
</context>
<context>
    <name>LevelNames</name>
    <message>
        <source>Easiest</source>
        <translation>Muy fácil</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Hardest</source>
        <translation>Muy difícil</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Genio</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Perfecto</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Start anyway</source>
        <translation>Iniciar de todos modos</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>it is not a picture library</source>
        <translation>no es una biblioteca de imágenes</translation>
    </message>
    <message>
        <source>it is too large for a picture library</source>
        <translation>es demasiado grande para una biblioteca de imágenes</translation>
    </message>
    <message>
        <source>the file is cut short or its records are damaged</source>
        <translation>el archivo está cortado o sus registros están dañados</translation>
    </message>
    <message>
        <source>the data of a picture in it is damaged</source>
        <translation>los datos de una imagen que contiene están dañados</translation>
    </message>
    <message>
        <source>the file changed while the game used it</source>
        <translation>el archivo cambió mientras el juego lo usaba</translation>
    </message>
    <message>
        <source>The picture library &quot;%1&quot; cannot be used: %2. Please re-install the game.</source>
        <translation>No se puede usar la biblioteca de imágenes «%1»: %2. Vuelve a instalar el juego.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>%1 won, %2 drawn, %3 lost, %4 abandoned</source>
        <translation>%1 ganadas, %2 empatadas, %3 perdidas, %4 abandonadas</translation>
    </message>
    <message>
        <source>%1 won, %2 drawn, %3 lost</source>
        <translation>%1 ganadas, %2 empatadas, %3 perdidas</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>It&apos;s a draw!</source>
        <translation>¡Empate!</translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation>Gana %1</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>The player list &quot;%1&quot; cannot be read: %2. This game starts with the built-in players and leaves the file as it is; check the file and start the game again.</source>
        <translation>No se puede leer la lista de jugadores «%1»: %2. Esta partida empieza con los jugadores fijos y deja el archivo como está; revisa el archivo y vuelve a abrir el juego.</translation>
    </message>
    <message>
        <source>Cannot save the player list to &quot;%1&quot;: %2</source>
        <translation>No se puede guardar la lista de jugadores en «%1»: %2</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>No se puede guardar «%1»: %2</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>es una carpeta, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>es un FIFO, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio en el disco</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Se ha superado la cuota de disco</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Error de entrada/salida del disco</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>El disco es de solo lectura</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>No es una carpeta</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>no hay nombre de archivo</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which does not exist</source>
        <translation>es un enlace a «%1», que no existe</translation>
    </message>
    <message>
        <source>it leads to &quot;%1&quot;, and %2</source>
        <translation>lleva a «%1», y %2</translation>
    </message>
    <message>
        <source>too many levels of links</source>
        <translation>demasiados enlaces seguidos</translation>
    </message>
    <message>
        <source>its link cannot be read</source>
        <translation>no se puede leer su enlace</translation>
    </message>
    <message>
        <source>no free name for a temporary file beside it</source>
        <translation>no hay un nombre libre para un archivo temporal a su lado</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Sorry! Cubango cannot find the needed file &quot;%1&quot;.</source>
        <translation>¡Lo sentimos! Cubango no encuentra el archivo necesario «%1».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; for the game&apos;s files does not exist.</source>
        <translation>La carpeta «%1» para los archivos del juego no existe.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; for the game&apos;s files does not exist and cannot be made. Check that you may write there, then start the game again.</source>
        <translation>La carpeta «%1» para los archivos del juego no existe y no se puede crear. Comprueba que puedes escribir allí y vuelve a abrir el juego.</translation>
    </message>
    <message>
        <source>%1

The folder is named by the setting &quot;%2&quot; in &quot;%3&quot;. Forget this setting and start with the usual folder?</source>
        <translation>%1

La carpeta la indica el ajuste «%2» en «%3». ¿Olvidar este ajuste y empezar con la carpeta habitual?</translation>
    </message>
</context>
<context>
    <name>TDlgAbout</name>
    <message>
        <source>%1: About</source>
        <translation>%1: acerca de</translation>
    </message>
    <message>
        <source>Home of Lanternfall, the tile-sliding puzzle</source>
        <translation>También Lanternfall, el puzle de piezas deslizantes</translation>
    </message>
    <message>
        <source>Home of Skipjack Sails, a race on the waves</source>
        <translation>También Skipjack Sails, una regata entre las olas</translation>
    </message>
    <message>
        <source>Home of Mossgarden, the patient card game</source>
        <translation>También Mossgarden, el solitario de cartas</translation>
    </message>
    <message>
        <source>Cubango is freeware from our web site</source>
        <translation>Cubango es gratuito en nuestra web</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 the Cubango developers</source>
        <translation>Copyright (c) 2026 los desarrolladores de Cubango</translation>
    </message>
    <message>
        <source>Thanks for playing! Tell your friends where they can find Cubango.</source>
        <translation>¡Gracias por jugar! Cuenta a tus amigos dónde encontrar Cubango.</translation>
    </message>
</context>
<context>
    <name>TDlgPlayers</name>
    <message>
        <source>Select Player #%1</source>
        <translation>Elegir jugador %1</translation>
    </message>
    <message>
        <source>Delete %1 from the players, with the record of their games?</source>
        <translation>¿Borrar a %1 de los jugadores, con el historial de sus partidas?</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>%1 is renamed to %2, the name of another player: the two become one player, with their records added together. Rename %1 all the same?</source>
        <translation>%1 se renombra como %2, el nombre de otro jugador: los dos pasan a ser un solo jugador y sus historiales se suman. ¿Renombrar a %1 de todos modos?</translation>
    </message>
</context>
<context>
    <name>TDlgStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Rival</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Empatadas</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdidas</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abandonadas</translation>
    </message>
    <message>
        <source>Games of each player against each opponent</source>
        <translation>Partidas de cada jugador contra cada rival</translation>
    </message>
    <message>
        <source>Clear &amp;row</source>
        <translation>Borrar &amp;fila</translation>
    </message>
    <message>
        <source>Clear &amp;all</source>
        <translation>Borrar &amp;todo</translation>
    </message>
    <message>
        <source>Clear the games between %1 and %2 from the records?</source>
        <translation>¿Borrar del historial las partidas entre %1 y %2?</translation>
    </message>
    <message>
        <source>Clear every player&apos;s games from the records?</source>
        <translation>¿Borrar del historial las partidas de todos los jugadores?</translation>
    </message>
</context>
<context>
    <name>TFormCBG</name>
    <message>
        <source>%1 encountered a problem on start-up: %2</source>
        <translation>%1 ha encontrado un problema al iniciarse: %2</translation>
    </message>
    <message>
        <source>The players&apos; records &quot;%1&quot; cannot be read: %2. This game leaves the file as it is and saves no results this time; check the file and start the game again.</source>
        <translation>No se pueden leer los historiales de los jugadores «%1»: %2. Esta partida deja el archivo como está y esta vez no guarda resultados; revisa el archivo y vuelve a abrir el juego.</translation>
    </message>
    <message>
        <source>The manual is not installed: %1</source>
        <translation>El manual no está instalado: %1</translation>
    </message>
</context>
<context>
    <name>TGameActions</name>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Empezar una partida nueva</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Take back the last move</source>
        <translation>Deshacer la última jugada</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Make the move taken back again</source>
        <translation>Volver a hacer la jugada deshecha</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Show a good cell for the player to move</source>
        <translation>Mostrar una buena casilla al jugador que mueve</translation>
    </message>
    <message>
        <source>Threat lens</source>
        <translation>Lupa de amenazas</translation>
    </message>
    <message>
        <source>Mark every cell that completes a line of three</source>
        <translation>Marcar cada casilla que completa una línea de tres</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Show or hide the rules</source>
        <translation>Mostrar u ocultar las reglas</translation>
    </message>
    <message>
        <source>Player 1...</source>
        <translation>Jugador 1...</translation>
    </message>
    <message>
        <source>Choose the first player</source>
        <translation>Elegir el primer jugador</translation>
    </message>
    <message>
        <source>Player 2...</source>
        <translation>Jugador 2...</translation>
    </message>
    <message>
        <source>Choose the second player</source>
        <translation>Elegir el segundo jugador</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>About the game</source>
        <translation>Acerca del juego</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <translation>Salir del juego</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Jugada</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Exit game</source>
        <translation>Terminar la partida</translation>
    </message>
    <message>
        <source>End the game</source>
        <translation>Terminar la partida</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Estadísticas...</translation>
    </message>
    <message>
        <source>Every player&apos;s games against each opponent</source>
        <translation>Las partidas de cada jugador contra cada rival</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Fill the screen with the game; Escape leaves it</source>
        <translation>El juego llena la pantalla; Esc vuelve</translation>
    </message>
    <message>
        <source>Show menu bar</source>
        <translation>Mostrar barra de menús</translation>
    </message>
    <message>
        <source>Show or hide the menu bar</source>
        <translation>Mostrar u ocultar la barra de menús</translation>
    </message>
    <message>
        <source>As designed</source>
        <translation>Como se diseñó</translation>
    </message>
    <message>
        <source>The computer answers after a short pause</source>
        <translation>El ordenador responde tras una breve pausa</translation>
    </message>
    <message>
        <source>Computer&apos;s pace</source>
        <translation>Ritmo del ordenador</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>The computer answers at once</source>
        <translation>El ordenador responde enseguida</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Open the manual in the browser</source>
        <translation>Abrir el manual en el navegador</translation>
    </message>
    <message>
        <source>Keys...</source>
        <translation>Teclas...</translation>
    </message>
    <message>
        <source>List the keys of every command</source>
        <translation>Listar las teclas de cada orden</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Play the game&apos;s sounds</source>
        <translation>Reproducir los sonidos del juego</translation>
    </message>
</context>
<context>
    <name>TMainFrame</name>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
</context>
<context>
    <name>TStatusLine</name>
    <message>
        <source>Press Start to play</source>
        <translation>Pulsa Empezar para jugar</translation>
    </message>
    <message>
        <source>%1 is thinking...</source>
        <translation>%1 está pensando...</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>Le toca a %1</translation>
    </message>
    <message>
        <source>That cell is taken</source>
        <translation>Esa casilla está ocupada</translation>
    </message>
    <message>
        <source>Wait for %1</source>
        <translation>Espera a que juegue %1</translation>
    </message>
    <message>
        <source>Winning move</source>
        <translation>Jugada ganadora</translation>
    </message>
</context>
</TS>
