<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AbandonQuestion</name>
    <message>
        <source>Abandon this game? It counts as abandoned for both players.</source>
        <translation>Abandonar este jogo? Conta como abandonado para os dois jogadores.</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Abandonar</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Continuar a jogar</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Não voltar a perguntar</translation>
    </message>
</context>
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coluna %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Linha %1</translation>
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
        <translation>quadrado</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>triângulo</translation>
    </message>
    <message>
        <source>star</source>
        <translation>estrela</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>espadas</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>copas</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>ouros</translation>
    </message>
    <message>
        <source>club</source>
        <translation>paus</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>maçã</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>pera</translation>
    </message>
    <message>
        <source>cherries</source>
        <translation>cerejas</translation>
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
        <translation>nuvem</translation>
    </message>
    <message>
        <source>umbrella</source>
        <translation>guarda-chuva</translation>
    </message>
    <message>
        <source>snowflake</source>
        <translation>floco de neve</translation>
    </message>
    <message>
        <source>Shapes tile set</source>
        <translation>Peças: formas</translation>
    </message>
    <message>
        <source>Card suits tile set</source>
        <translation>Peças: naipes</translation>
    </message>
    <message>
        <source>Fruit tile set</source>
        <translation>Peças: frutos</translation>
    </message>
    <message>
        <source>Weather tile set</source>
        <translation>Peças: tempo</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>em cima à esquerda</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>em cima à direita</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>em baixo à esquerda</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>em baixo à direita</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>livre</translation>
    </message>
    <message>
        <source>player 1</source>
        <translation>jogador 1</translation>
    </message>
    <message>
        <source>player 2</source>
        <translation>jogador 2</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>Swap players</source>
        <translation>Trocar jogadores</translation>
    </message>
    <message>
        <source>Block lines example</source>
        <translation>Exemplo: linhas de bloco</translation>
    </message>
    <message>
        <source>Picture lines example</source>
        <translation>Exemplo: linhas de figuras</translation>
    </message>
    <message>
        <source>Position lines example</source>
        <translation>Exemplo: linhas de posição</translation>
    </message>
    <message>
        <source>Swap the two players</source>
        <translation>Trocar os dois jogadores</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>sem figura</translation>
    </message>
    <message>
        <source>Block %1, %2, %3: %4, %5</source>
        <translation>Bloco %1, %2, %3: %4, %5</translation>
    </message>
    <message>
        <source>Player %1: %2, person</source>
        <translation>Jogador %1: %2, pessoa</translation>
    </message>
    <message>
        <source>Player %1: %2, computer, %3</source>
        <translation>Jogador %1: %2, computador, %3</translation>
    </message>
    <message>
        <source>To move</source>
        <translation>A jogar</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>À espera</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>This program cannot be played on a monochrome display.</source>
        <translation>Este programa não pode ser jogado num ecrã monocromático.</translation>
    </message>
    <message>
        <source>This program is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>Este programa foi feito para um ecrã de pelo menos 256 cores. O seu ecrã mostra apenas 16, o que prejudica o aspeto dos gráficos do jogo. Continuar mesmo assim?</translation>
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
        <translation>Visite-nos!</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>Muito para descobrir!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Mostrar ao iniciar</translation>
    </message>
</context>
<context>
    <name>DlgPlayers</name>
    <message>
        <source>Select Player</source>
        <translation>Escolher jogador</translation>
    </message>
    <message>
        <source>This built-in name cannot be modified</source>
        <translation>Este nome fixo não pode ser alterado</translation>
    </message>
    <message>
        <source>Computer-controlled</source>
        <translation>Joga o computador</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Apagar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Outra cópia do Cubango (processo %1) está em execução, mas não responde. Iniciar esta cópia mesmo assim?</translation>
    </message>
</context>
<context>
    <name>LevelNames</name>
    <message>
        <source>Easiest</source>
        <translation>Muito fácil</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Hardest</source>
        <translation>Muito difícil</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Perito</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Perfeito</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Start anyway</source>
        <translation>Iniciar mesmo assim</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>it is not a picture library</source>
        <translation>não é uma biblioteca de imagens</translation>
    </message>
    <message>
        <source>it is too large for a picture library</source>
        <translation>é grande demais para uma biblioteca de imagens</translation>
    </message>
    <message>
        <source>the file is cut short or its records are damaged</source>
        <translation>o ficheiro está cortado ou seus registros estão danificados</translation>
    </message>
    <message>
        <source>the data of a picture in it is damaged</source>
        <translation>os dados de uma imagem nela estão danificados</translation>
    </message>
    <message>
        <source>the file changed while the game used it</source>
        <translation>o ficheiro mudou enquanto o jogo o usava</translation>
    </message>
    <message>
        <source>The picture library &quot;%1&quot; cannot be used: %2. Please re-install the game.</source>
        <translation>Não é possível usar a biblioteca de imagens «%1»: %2. Volte a instalar o jogo.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>%1 won, %2 drawn, %3 lost, %4 abandoned</source>
        <translation>%1 ganhos, %2 empatados, %3 perdidos, %4 abandonados</translation>
    </message>
    <message>
        <source>%1 won, %2 drawn, %3 lost</source>
        <translation>%1 ganhos, %2 empatados, %3 perdidos</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>It&apos;s a draw!</source>
        <translation>Empate!</translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation>%1 ganha</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>The player list &quot;%1&quot; cannot be read: %2. This game starts with the built-in players and leaves the file as it is; check the file and start the game again.</source>
        <translation>Não é possível ler a lista de jogadores «%1»: %2. Este jogo começa com os jogadores fixos e deixa o ficheiro como está; verifique o ficheiro e volte a abrir o jogo.</translation>
    </message>
    <message>
        <source>Cannot save the player list to &quot;%1&quot;: %2</source>
        <translation>Não é possível guardar a lista de jogadores em «%1»: %2</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>Não é possível guardar «%1»: %2</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>é uma pasta, não um ficheiro normal</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>é um dispositivo, não um ficheiro normal</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>é um FIFO, não um ficheiro normal</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>é um socket, não um ficheiro normal</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Não há mais espaço no disco</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>A quota de disco foi excedida</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erro de entrada/saída do disco</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operação não permitida</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>O disco é só de leitura</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>O ficheiro ou a pasta não existe</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Não é uma pasta</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome de ficheiro demasiado longo</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>nenhum nome de ficheiro</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which does not exist</source>
        <translation>é uma ligação para «%1», que não existe</translation>
    </message>
    <message>
        <source>it leads to &quot;%1&quot;, and %2</source>
        <translation>leva a «%1», e %2</translation>
    </message>
    <message>
        <source>too many levels of links</source>
        <translation>demasiadas ligações seguidas</translation>
    </message>
    <message>
        <source>its link cannot be read</source>
        <translation>a sua ligação não pode ser lida</translation>
    </message>
    <message>
        <source>no free name for a temporary file beside it</source>
        <translation>não há um nome livre para um ficheiro temporário ao lado</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Sorry! Cubango cannot find the needed file &quot;%1&quot;.</source>
        <translation>Lamentamos! O Cubango não encontra o ficheiro necessário «%1».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; for the game&apos;s files does not exist.</source>
        <translation>A pasta «%1» para os ficheiros do jogo não existe.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; for the game&apos;s files does not exist and cannot be made. Check that you may write there, then start the game again.</source>
        <translation>A pasta «%1» para os ficheiros do jogo não existe e não pode ser criada. Verifique se pode escrever aí e volte a abrir o jogo.</translation>
    </message>
    <message>
        <source>%1

The folder is named by the setting &quot;%2&quot; in &quot;%3&quot;. Forget this setting and start with the usual folder?</source>
        <translation>%1

A pasta é indicada pela definição «%2» em «%3». Esquecer esta definição e começar com a pasta habitual?</translation>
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
        <translation>Também o Lanternfall, o puzzle de peças móveis</translation>
    </message>
    <message>
        <source>Home of Skipjack Sails, a race on the waves</source>
        <translation>Também o Skipjack Sails, uma regata nas ondas</translation>
    </message>
    <message>
        <source>Home of Mossgarden, the patient card game</source>
        <translation>Também o Mossgarden, o jogo de paciência</translation>
    </message>
    <message>
        <source>Cubango is freeware from our web site</source>
        <translation>O Cubango é gratuito no nosso site</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 the Cubango developers</source>
        <translation>Copyright (c) 2026 os programadores do Cubango</translation>
    </message>
    <message>
        <source>Thanks for playing! Tell your friends where they can find Cubango.</source>
        <translation>Obrigado por jogar! Diga aos seus amigos onde encontrar o Cubango.</translation>
    </message>
</context>
<context>
    <name>TDlgPlayers</name>
    <message>
        <source>Select Player #%1</source>
        <translation>Escolher o jogador %1</translation>
    </message>
    <message>
        <source>Delete %1 from the players, with the record of their games?</source>
        <translation>Apagar %1 dos jogadores, com o registo dos seus jogos?</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>%1 is renamed to %2, the name of another player: the two become one player, with their records added together. Rename %1 all the same?</source>
        <translation>%1 passa a chamar-se %2, o nome de outro jogador: os dois tornam-se um só jogador e os seus registos são somados. Mudar o nome de %1 mesmo assim?</translation>
    </message>
</context>
<context>
    <name>TDlgStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Adversário</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganhos</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Empates</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdidos</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abandonados</translation>
    </message>
    <message>
        <source>Games of each player against each opponent</source>
        <translation>Jogos de cada jogador contra cada adversário</translation>
    </message>
    <message>
        <source>Clear &amp;row</source>
        <translation>Apagar &amp;linha</translation>
    </message>
    <message>
        <source>Clear &amp;all</source>
        <translation>Apagar &amp;tudo</translation>
    </message>
    <message>
        <source>Clear the games between %1 and %2 from the records?</source>
        <translation>Apagar do registo os jogos entre %1 e %2?</translation>
    </message>
    <message>
        <source>Clear every player&apos;s games from the records?</source>
        <translation>Apagar do registo os jogos de todos os jogadores?</translation>
    </message>
</context>
<context>
    <name>TFormCBG</name>
    <message>
        <source>%1 encountered a problem on start-up: %2</source>
        <translation>O %1 encontrou um problema ao iniciar: %2</translation>
    </message>
    <message>
        <source>The players&apos; records &quot;%1&quot; cannot be read: %2. This game leaves the file as it is and saves no results this time; check the file and start the game again.</source>
        <translation>Não é possível ler os registos dos jogadores «%1»: %2. Este jogo deixa o ficheiro como está e desta vez não guarda resultados; verifique o ficheiro e volte a abrir o jogo.</translation>
    </message>
    <message>
        <source>The manual is not installed: %1</source>
        <translation>O manual não está instalado: %1</translation>
    </message>
</context>
<context>
    <name>TGameActions</name>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Começar um novo jogo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Take back the last move</source>
        <translation>Desfazer a última jogada</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Make the move taken back again</source>
        <translation>Voltar a fazer a jogada desfeita</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Show a good cell for the player to move</source>
        <translation>Mostrar uma boa casa a quem joga</translation>
    </message>
    <message>
        <source>Threat lens</source>
        <translation>Lupa de ameaças</translation>
    </message>
    <message>
        <source>Mark every cell that completes a line of three</source>
        <translation>Marcar cada casa que completa uma linha de três</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>Show or hide the rules</source>
        <translation>Mostrar ou ocultar as regras</translation>
    </message>
    <message>
        <source>Player 1...</source>
        <translation>Jogador 1...</translation>
    </message>
    <message>
        <source>Choose the first player</source>
        <translation>Escolher o primeiro jogador</translation>
    </message>
    <message>
        <source>Player 2...</source>
        <translation>Jogador 2...</translation>
    </message>
    <message>
        <source>Choose the second player</source>
        <translation>Escolher o segundo jogador</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>About the game</source>
        <translation>Acerca do jogo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <translation>Sair do jogo</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Jogada</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Definições</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Exit game</source>
        <translation>Terminar o jogo</translation>
    </message>
    <message>
        <source>End the game</source>
        <translation>Terminar o jogo</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Estatísticas...</translation>
    </message>
    <message>
        <source>Every player&apos;s games against each opponent</source>
        <translation>Os jogos de cada jogador contra cada adversário</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Fill the screen with the game; Escape leaves it</source>
        <translation>O jogo enche o ecrã; Esc volta</translation>
    </message>
    <message>
        <source>Show menu bar</source>
        <translation>Mostrar barra de menus</translation>
    </message>
    <message>
        <source>Show or hide the menu bar</source>
        <translation>Mostrar ou ocultar a barra de menus</translation>
    </message>
    <message>
        <source>As designed</source>
        <translation>Como previsto</translation>
    </message>
    <message>
        <source>The computer answers after a short pause</source>
        <translation>O computador responde após uma breve pausa</translation>
    </message>
    <message>
        <source>Computer&apos;s pace</source>
        <translation>Ritmo do computador</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>The computer answers at once</source>
        <translation>O computador responde de imediato</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Open the manual in the browser</source>
        <translation>Abrir o manual no navegador</translation>
    </message>
    <message>
        <source>Keys...</source>
        <translation>Teclas...</translation>
    </message>
    <message>
        <source>List the keys of every command</source>
        <translation>Listar as teclas de cada comando</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Play the game&apos;s sounds</source>
        <translation>Tocar os sons do jogo</translation>
    </message>
</context>
<context>
    <name>TMainFrame</name>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menus</translation>
    </message>
</context>
<context>
    <name>TStatusLine</name>
    <message>
        <source>Press Start to play</source>
        <translation>Prima Iniciar para jogar</translation>
    </message>
    <message>
        <source>%1 is thinking...</source>
        <translation>%1 está a pensar...</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>Vez de %1</translation>
    </message>
    <message>
        <source>That cell is taken</source>
        <translation>Essa casa está ocupada</translation>
    </message>
    <message>
        <source>Wait for %1</source>
        <translation>Aguarde a jogada de %1</translation>
    </message>
    <message>
        <source>Winning move</source>
        <translation>Jogada vencedora</translation>
    </message>
</context>
</TS>
