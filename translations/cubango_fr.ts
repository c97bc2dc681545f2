<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AbandonQuestion</name>
    <message>
        <source>Abandon this game? It counts as abandoned for both players.</source>
        <translation>Abandonner cette partie ? Elle compte comme abandonnée pour les deux joueurs.</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Ne plus demander</translation>
    </message>
</context>
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>cercle</translation>
    </message>
    <message>
        <source>square</source>
        <translation>carré</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>triangle</translation>
    </message>
    <message>
        <source>star</source>
        <translation>étoile</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>club</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>pomme</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>poire</translation>
    </message>
    <message>
        <source>cherries</source>
        <translation>cerises</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>raisin</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>soleil</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>nuage</translation>
    </message>
    <message>
        <source>umbrella</source>
        <translation>parapluie</translation>
    </message>
    <message>
        <source>snowflake</source>
        <translation>flocon</translation>
    </message>
    <message>
        <source>Shapes tile set</source>
        <translation>Pions : formes</translation>
    </message>
    <message>
        <source>Card suits tile set</source>
        <translation>Pions : couleurs de cartes</translation>
    </message>
    <message>
        <source>Fruit tile set</source>
        <translation>Pions : fruits</translation>
    </message>
    <message>
        <source>Weather tile set</source>
        <translation>Pions : météo</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>en haut à gauche</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>en haut à droite</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>en bas à gauche</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>en bas à droite</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>player 1</source>
        <translation>joueur 1</translation>
    </message>
    <message>
        <source>player 2</source>
        <translation>joueur 2</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Swap players</source>
        <translation>Échanger les joueurs</translation>
    </message>
    <message>
        <source>Block lines example</source>
        <translation>Exemple : lignes de blocs</translation>
    </message>
    <message>
        <source>Picture lines example</source>
        <translation>Exemple : lignes d&apos;images</translation>
    </message>
    <message>
        <source>Position lines example</source>
        <translation>Exemple : lignes de positions</translation>
    </message>
    <message>
        <source>Swap the two players</source>
        <translation>Échanger les deux joueurs</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>sans image</translation>
    </message>
    <message>
        <source>Block %1, %2, %3: %4, %5</source>
        <translation>Bloc %1, %2, %3 : %4, %5</translation>
    </message>
    <message>
        <source>Player %1: %2, person</source>
        <translation>Joueur %1 : %2, humain</translation>
    </message>
    <message>
        <source>Player %1: %2, computer, %3</source>
        <translation>Joueur %1 : %2, ordinateur, %3</translation>
    </message>
    <message>
        <source>To move</source>
        <translation>Au trait</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>This program cannot be played on a monochrome display.</source>
        <translation>Ce programme ne peut pas être joué sur un écran monochrome.</translation>
    </message>
    <message>
        <source>This program is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>Ce programme est conçu pour un affichage d&apos;au moins 256 couleurs. Votre affichage n&apos;en a que 16, ce qui nuira à l&apos;aspect des images du jeu. Continuer quand même ?</translation>
    </message>
</context>
<context>
    <name>DlgAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Cubango</source>
        <translation>Cubango</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>Venez voir !</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>Plein à découvrir !</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Afficher au démarrage</translation>
    </message>
</context>
<context>
    <name>DlgPlayers</name>
    <message>
        <source>Select Player</source>
        <translation>Choisir un joueur</translation>
    </message>
    <message>
        <source>This built-in name cannot be modified</source>
        <translation>Nom intégré, non modifiable</translation>
    </message>
    <message>
        <source>Computer-controlled</source>
        <translation>Joué par l&apos;ordinateur</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>Another copy of Cubango (process %1) is running but not answering. Start this copy anyway?</source>
        <translation>Une autre copie de Cubango (processus %1) est en cours d&apos;exécution mais ne répond pas. Démarrer quand même cette copie ?</translation>
    </message>
</context>
<context>
    <name>LevelNames</name>
    <message>
        <source>Easiest</source>
        <translation>Très facile</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Hardest</source>
        <translation>Très difficile</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Parfait</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Start anyway</source>
        <translation>Démarrer quand même</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>it is not a picture library</source>
        <translation>ce n&apos;est pas une bibliothèque d&apos;images</translation>
    </message>
    <message>
        <source>it is too large for a picture library</source>
        <translation>elle est trop grande pour une bibliothèque d&apos;images</translation>
    </message>
    <message>
        <source>the file is cut short or its records are damaged</source>
        <translation>le fichier est tronqué ou ses enregistrements sont endommagés</translation>
    </message>
    <message>
        <source>the data of a picture in it is damaged</source>
        <translation>les données d&apos;une image qu&apos;elle contient sont endommagées</translation>
    </message>
    <message>
        <source>the file changed while the game used it</source>
        <translation>le fichier a changé pendant que le jeu l&apos;utilisait</translation>
    </message>
    <message>
        <source>The picture library &quot;%1&quot; cannot be used: %2. Please re-install the game.</source>
        <translation>La bibliothèque d&apos;images « %1 » ne peut pas être utilisée : %2. Veuillez réinstaller le jeu.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>%1 won, %2 drawn, %3 lost, %4 abandoned</source>
        <translation>%1 gagnées, %2 nulles, %3 perdues, %4 abandonnées</translation>
    </message>
    <message>
        <source>%1 won, %2 drawn, %3 lost</source>
        <translation>%1 gagnées, %2 nulles, %3 perdues</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>It&apos;s a draw!</source>
        <translation>Match nul !</translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation>%1 gagne</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>The player list &quot;%1&quot; cannot be read: %2. This game starts with the built-in players and leaves the file as it is; check the file and start the game again.</source>
        <translation>La liste des joueurs « %1 » ne peut pas être lue : %2. Cette partie commence avec les joueurs intégrés et laisse le fichier tel quel ; vérifiez le fichier et relancez le jeu.</translation>
    </message>
    <message>
        <source>Cannot save the player list to &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer la liste des joueurs dans « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer « %1 » : %2</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>c&apos;est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>c&apos;est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>c&apos;est un FIFO, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>c&apos;est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Il n&apos;y a plus de place sur le disque</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Le quota de disque est dépassé</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d&apos;entrée/sortie du disque</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Opération non autorisée</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Le disque est en lecture seule</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>aucun nom de fichier</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which does not exist</source>
        <translation>c&apos;est un lien vers « %1 », qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>it leads to &quot;%1&quot;, and %2</source>
        <translation>il mène à « %1 », et %2</translation>
    </message>
    <message>
        <source>too many levels of links</source>
        <translation>trop de liens à la suite</translation>
    </message>
    <message>
        <source>its link cannot be read</source>
        <translation>son lien ne peut pas être lu</translation>
    </message>
    <message>
        <source>no free name for a temporary file beside it</source>
        <translation>aucun nom libre pour un fichier temporaire à côté</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Sorry! Cubango cannot find the needed file &quot;%1&quot;.</source>
        <translation>Désolé ! Cubango ne trouve pas le fichier nécessaire « %1 ».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; for the game&apos;s files does not exist.</source>
        <translation>Le dossier « %1 » des fichiers du jeu n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; for the game&apos;s files does not exist and cannot be made. Check that you may write there, then start the game again.</source>
        <translation>Le dossier « %1 » des fichiers du jeu n&apos;existe pas et ne peut pas être créé. Vérifiez que vous pouvez y écrire, puis relancez le jeu.</translation>
    </message>
    <message>
        <source>%1

The folder is named by the setting &quot;%2&quot; in &quot;%3&quot;. Forget this setting and start with the usual folder?</source>
        <translation>%1

Le dossier est indiqué par le réglage « %2 » dans « %3 ». Oublier ce réglage et démarrer avec le dossier habituel ?</translation>
    </message>
</context>
<context>
    <name>TDlgAbout</name>
    <message>
        <source>%1: About</source>
        <translation>%1 : à propos</translation>
    </message>
    <message>
        <source>Home of Lanternfall, the tile-sliding puzzle</source>
        <translation>Aussi chez nous : Lanternfall, le taquin</translation>
    </message>
    <message>
        <source>Home of Skipjack Sails, a race on the waves</source>
        <translation>Aussi chez nous : Skipjack Sails, course en mer</translation>
    </message>
    <message>
        <source>Home of Mossgarden, the patient card game</source>
        <translation>Aussi chez nous : Mossgarden, la réussite</translation>
    </message>
    <message>
        <source>Cubango is freeware from our web site</source>
        <translation>Cubango est un logiciel gratuit de notre site</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 the Cubango developers</source>
        <translation>Copyright (c) 2026 les développeurs de Cubango</translation>
    </message>
    <message>
        <source>Thanks for playing! Tell your friends where they can find Cubango.</source>
        <translation>Merci d&apos;avoir joué ! Dites à vos amis où trouver Cubango.</translation>
    </message>
</context>
<context>
    <name>TDlgPlayers</name>
    <message>
        <source>Select Player #%1</source>
        <translation>Choisir le joueur %1</translation>
    </message>
    <message>
        <source>Delete %1 from the players, with the record of their games?</source>
        <translation>Supprimer %1 des joueurs, avec le bilan de ses parties ?</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>%1 is renamed to %2, the name of another player: the two become one player, with their records added together. Rename %1 all the same?</source>
        <translation>%1 est renommé en %2, le nom d&apos;un autre joueur : les deux deviennent un seul joueur, et leurs bilans sont additionnés. Renommer %1 quand même ?</translation>
    </message>
</context>
<context>
    <name>TDlgStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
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
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Nulles</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdues</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abandonnées</translation>
    </message>
    <message>
        <source>Games of each player against each opponent</source>
        <translation>Parties de chaque joueur contre chaque adversaire</translation>
    </message>
    <message>
        <source>Clear &amp;row</source>
        <translation>Effacer la &amp;ligne</translation>
    </message>
    <message>
        <source>Clear &amp;all</source>
        <translation>&amp;Tout effacer</translation>
    </message>
    <message>
        <source>Clear the games between %1 and %2 from the records?</source>
        <translation>Effacer du bilan les parties entre %1 et %2 ?</translation>
    </message>
    <message>
        <source>Clear every player&apos;s games from the records?</source>
        <translation>Effacer du bilan les parties de tous les joueurs ?</translation>
    </message>
</context>
<context>
    <name>TFormCBG</name>
    <message>
        <source>%1 encountered a problem on start-up: %2</source>
        <translation>%1 a rencontré un problème au démarrage : %2</translation>
    </message>
    <message>
        <source>The players&apos; records &quot;%1&quot; cannot be read: %2. This game leaves the file as it is and saves no results this time; check the file and start the game again.</source>
        <translation>Les bilans des joueurs « %1 » ne peuvent pas être lus : %2. Cette partie laisse le fichier tel quel et n&apos;enregistre aucun résultat cette fois ; vérifiez le fichier et relancez le jeu.</translation>
    </message>
    <message>
        <source>The manual is not installed: %1</source>
        <translation>Le manuel n&apos;est pas installé : %1</translation>
    </message>
</context>
<context>
    <name>TGameActions</name>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler le coup</translation>
    </message>
    <message>
        <source>Take back the last move</source>
        <translation>Reprendre le dernier coup</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rejouer le coup</translation>
    </message>
    <message>
        <source>Make the move taken back again</source>
        <translation>Rejouer le coup repris</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Show a good cell for the player to move</source>
        <translation>Montrer une bonne case au joueur qui a le trait</translation>
    </message>
    <message>
        <source>Threat lens</source>
        <translation>Loupe des menaces</translation>
    </message>
    <message>
        <source>Mark every cell that completes a line of three</source>
        <translation>Marquer chaque case qui complète une ligne de trois</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Show or hide the rules</source>
        <translation>Afficher ou masquer les règles</translation>
    </message>
    <message>
        <source>Player 1...</source>
        <translation>Joueur 1...</translation>
    </message>
    <message>
        <source>Choose the first player</source>
        <translation>Choisir le premier joueur</translation>
    </message>
    <message>
        <source>Player 2...</source>
        <translation>Joueur 2...</translation>
    </message>
    <message>
        <source>Choose the second player</source>
        <translation>Choisir le second joueur</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>About the game</source>
        <translation>À propos du jeu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <translation>Quitter le jeu</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Coup</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Exit game</source>
        <translation>Arrêter la partie</translation>
    </message>
    <message>
        <source>End the game</source>
        <translation>Arrêter la partie</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistiques...</translation>
    </message>
    <message>
        <source>Every player&apos;s games against each opponent</source>
        <translation>Les parties de chaque joueur contre chaque adversaire</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Fill the screen with the game; Escape leaves it</source>
        <translation>Le jeu occupe tout l&apos;écran ; Échap en sort</translation>
    </message>
    <message>
        <source>Show menu bar</source>
        <translation>Afficher la barre de menus</translation>
    </message>
    <message>
        <source>Show or hide the menu bar</source>
        <translation>Afficher ou masquer la barre de menus</translation>
    </message>
    <message>
        <source>As designed</source>
        <translation>Comme prévu</translation>
    </message>
    <message>
        <source>The computer answers after a short pause</source>
        <translation>L&apos;ordinateur répond après une courte pause</translation>
    </message>
    <message>
        <source>Computer&apos;s pace</source>
        <translation>Rythme de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>The computer answers at once</source>
        <translation>L&apos;ordinateur répond aussitôt</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Open the manual in the browser</source>
        <translation>Ouvrir le manuel dans le navigateur</translation>
    </message>
    <message>
        <source>Keys...</source>
        <translation>Touches...</translation>
    </message>
    <message>
        <source>List the keys of every command</source>
        <translation>Lister les touches de chaque commande</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Play the game&apos;s sounds</source>
        <translation>Jouer les sons du jeu</translation>
    </message>
</context>
<context>
    <name>TMainFrame</name>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
</context>
<context>
    <name>TStatusLine</name>
    <message>
        <source>Press Start to play</source>
        <translation>Cliquez sur Jouer pour commencer</translation>
    </message>
    <message>
        <source>%1 is thinking...</source>
        <translation>%1 réfléchit...</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>À %1 de jouer</translation>
    </message>
    <message>
        <source>That cell is taken</source>
        <translation>Cette case est prise</translation>
    </message>
    <message>
        <source>Wait for %1</source>
        <translation>Attendez le coup de %1</translation>
    </message>
    <message>
        <source>Winning move</source>
        <translation>Coup gagnant</translation>
    </message>
</context>
</TS>
