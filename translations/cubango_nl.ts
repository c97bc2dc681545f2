<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AbandonQuestion</name>
    <message>
        <source>Abandon this game? It counts as abandoned for both players.</source>
        <translation>Deze partij opgeven? Ze telt voor beide spelers als opgegeven.</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Opgeven</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Verder spelen</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Niet meer vragen</translation>
    </message>
</context>
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rij %1</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>cirkel</translation>
    </message>
    <message>
        <source>square</source>
        <translation>vierkant</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>driehoek</translation>
    </message>
    <message>
        <source>star</source>
        <translation>ster</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>schoppen</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>harten</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>ruiten</translation>
    </message>
    <message>
        <source>club</source>
        <translation>klaveren</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>appel</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>peer</translation>
    </message>
    <message>
        <source>cherries</source>
        <translation>kersen</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>druiven</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>zon</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>wolk</translation>
    </message>
    <message>
        <source>umbrella</source>
        <translation>paraplu</translation>
    </message>
    <message>
        <source>snowflake</source>
        <translation>sneeuwvlok</translation>
    </message>
    <message>
        <source>Shapes tile set</source>
        <translation>Stenen: vormen</translation>
    </message>
    <message>
        <source>Card suits tile set</source>
        <translation>Stenen: kaartkleuren</translation>
    </message>
    <message>
        <source>Fruit tile set</source>
        <translation>Stenen: fruit</translation>
    </message>
    <message>
        <source>Weather tile set</source>
        <translation>Stenen: weer</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>linksboven</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>rechtsboven</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>linksonder</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>rechtsonder</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>player 1</source>
        <translation>speler 1</translation>
    </message>
    <message>
        <source>player 2</source>
        <translation>speler 2</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regels</translation>
    </message>
    <message>
        <source>Swap players</source>
        <translation>Spelers wisselen</translation>
    </message>
    <message>
        <source>Block lines example</source>
        <translation>Voorbeeld: blokrijen</translation>
    </message>
    <message>
        <source>Picture lines example</source>
        <translation>Voorbeeld: plaatjesrijen</translation>
    </message>
    <message>
        <source>Position lines example</source>
        <translation>Voorbeeld: positierijen</translation>
    </message>
    <message>
        <source>Swap the two players</source>
        <translation>De twee spelers wisselen</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>zonder plaatje</translation>
    </message>
    <message>
        <source>Block %1, %2, %3: %4, %5</source>
        <translation>Blok %1, %2, %3: %4, %5</translation>
    </message>
    <message>
        <source>Player %1: %2, person</source>
        <translation>Speler %1: %2, mens</translation>
    </message>
    <message>
        <source>Player %1: %2, computer, %3</source>
        <translation>Speler %1: %2, computer, %3</translation>
    </message>
    <message>
        <source>To move</source>
        <translation>Aan zet</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wacht</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>This program cannot be played on a monochrome display.</source>
        <translation>Dit programma kan niet op een zwart-witscherm worden gespeeld.</translation>
    </message>
    <message>
        <source>This program is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>Dit programma is gemaakt voor een scherm met minstens 256 kleuren. Uw scherm toont er maar 16, wat het uiterlijk van de afbeeldingen in het spel schaadt. Toch doorgaan?</translation>
    </message>
</context>
<context>
    <name>DlgAbout</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Cubango</source>
        <translation>Cubango</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>Kom langs!</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>Veel te zien en te doen!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Tonen bij het starten</translation>
    </message>
</context>
<context>
    <name>DlgPlayers</name>
    <message>
        <source>Select Player</source>
        <translation>Speler kiezen</translation>
    </message>
    <message>
        <source>This built-in name cannot be modified</source>
        <translation>Deze vaste naam is niet te wijzigen</translation>
    </message>
    <message>
        <source>Computer-controlled</source>
        <translation>Computerspeler</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>Another copy of Cubango (process %1) is running but not answering. Start this copy anyway?</source>
        <translation>Een andere kopie van Cubango (proces %1) draait, maar reageert niet. Deze kopie toch starten?</translation>
    </message>
</context>
<context>
    <name>LevelNames</name>
    <message>
        <source>Easiest</source>
        <translation>Zeer makkelijk</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>Hardest</source>
        <translation>Zeer moeilijk</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Foutloos</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Start anyway</source>
        <translation>Toch starten</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>it is not a picture library</source>
        <translation>het is geen afbeeldingenbibliotheek</translation>
    </message>
    <message>
        <source>it is too large for a picture library</source>
        <translation>het is te groot voor een afbeeldingenbibliotheek</translation>
    </message>
    <message>
        <source>the file is cut short or its records are damaged</source>
        <translation>het bestand is afgekapt of de records erin zijn beschadigd</translation>
    </message>
    <message>
        <source>the data of a picture in it is damaged</source>
        <translation>de gegevens van een afbeelding erin zijn beschadigd</translation>
    </message>
    <message>
        <source>the file changed while the game used it</source>
        <translation>het bestand is veranderd terwijl het spel het gebruikte</translation>
    </message>
    <message>
        <source>The picture library &quot;%1&quot; cannot be used: %2. Please re-install the game.</source>
        <translation>De afbeeldingenbibliotheek ‘%1’ kan niet worden gebruikt: %2. Installeer het spel opnieuw.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>%1 won, %2 drawn, %3 lost, %4 abandoned</source>
        <translation>%1 gewonnen, %2 gelijk, %3 verloren, %4 afgebroken</translation>
    </message>
    <message>
        <source>%1 won, %2 drawn, %3 lost</source>
        <translation>%1 gewonnen, %2 gelijk, %3 verloren</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>It&apos;s a draw!</source>
        <translation>Gelijkspel!</translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation>%1 wint</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>The player list &quot;%1&quot; cannot be read: %2. This game starts with the built-in players and leaves the file as it is; check the file and start the game again.</source>
        <translation>De spelerslijst ‘%1’ kan niet worden gelezen: %2. Dit spel begint met de vaste spelers en laat het bestand zoals het is; controleer het bestand en start het spel opnieuw.</translation>
    </message>
    <message>
        <source>Cannot save the player list to &quot;%1&quot;: %2</source>
        <translation>De spelerslijst kan niet worden opgeslagen in ‘%1’: %2</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>‘%1’ kan niet worden opgeslagen: %2</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>het is een map, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>het is een apparaat, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>het is een FIFO, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>het is een socket, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Er is geen ruimte meer op de schijf</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Het schijfquotum is overschreden</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>In-/uitvoerfout van de schijf</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Bewerking niet toegestaan</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>De schijf is alleen-lezen</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Bestand of map bestaat niet</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Geen map</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Bestandsnaam te lang</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>geen bestandsnaam</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which does not exist</source>
        <translation>het is een koppeling naar ‘%1’, dat niet bestaat</translation>
    </message>
    <message>
        <source>it leads to &quot;%1&quot;, and %2</source>
        <translation>het leidt naar ‘%1’, en %2</translation>
    </message>
    <message>
        <source>too many levels of links</source>
        <translation>te veel koppelingen achter elkaar</translation>
    </message>
    <message>
        <source>its link cannot be read</source>
        <translation>de koppeling kan niet worden gelezen</translation>
    </message>
    <message>
        <source>no free name for a temporary file beside it</source>
        <translation>er is geen vrije naam voor een tijdelijk bestand ernaast</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Sorry! Cubango cannot find the needed file &quot;%1&quot;.</source>
        <translation>Helaas! Cubango kan het benodigde bestand ‘%1’ niet vinden.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; for the game&apos;s files does not exist.</source>
        <translation>De map ‘%1’ voor de bestanden van het spel bestaat niet.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; for the game&apos;s files does not exist and cannot be made. Check that you may write there, then start the game again.</source>
        <translation>De map ‘%1’ voor de bestanden van het spel bestaat niet en kan niet worden gemaakt. Controleer of je daar mag schrijven en start het spel dan opnieuw.</translation>
    </message>
    <message>
        <source>%1

The folder is named by the setting &quot;%2&quot; in &quot;%3&quot;. Forget this setting and start with the usual folder?</source>
        <translation>%1

De map wordt genoemd door de instelling ‘%2’ in ‘%3’. Deze instelling vergeten en met de gewone map starten?</translation>
    </message>
</context>
<context>
    <name>TDlgAbout</name>
    <message>
        <source>%1: About</source>
        <translation>%1: over</translation>
    </message>
    <message>
        <source>Home of Lanternfall, the tile-sliding puzzle</source>
        <translation>Ook van ons: Lanternfall, de schuifpuzzel</translation>
    </message>
    <message>
        <source>Home of Skipjack Sails, a race on the waves</source>
        <translation>Ook van ons: Skipjack Sails, een race op de golven</translation>
    </message>
    <message>
        <source>Home of Mossgarden, the patient card game</source>
        <translation>Ook van ons: Mossgarden, het patiencespel</translation>
    </message>
    <message>
        <source>Cubango is freeware from our web site</source>
        <translation>Cubango is gratis via onze website</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 the Cubango developers</source>
        <translation>Copyright (c) 2026 de ontwikkelaars van Cubango</translation>
    </message>
    <message>
        <source>Thanks for playing! Tell your friends where they can find Cubango.</source>
        <translation>Bedankt voor het spelen! Vertel je vrienden waar ze Cubango vinden.</translation>
    </message>
</context>
<context>
    <name>TDlgPlayers</name>
    <message>
        <source>Select Player #%1</source>
        <translation>Speler %1 kiezen</translation>
    </message>
    <message>
        <source>Delete %1 from the players, with the record of their games?</source>
        <translation>%1 met de uitslagen van zijn partijen uit de spelers verwijderen?</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Speelsterkte</translation>
    </message>
    <message>
        <source>%1 is renamed to %2, the name of another player: the two become one player, with their records added together. Rename %1 all the same?</source>
        <translation>%1 krijgt de naam %2, de naam van een andere speler: de twee worden één speler en hun uitslagen worden opgeteld. %1 toch hernoemen?</translation>
    </message>
</context>
<context>
    <name>TDlgStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Tegenstander</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Gelijk</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Opgegeven</translation>
    </message>
    <message>
        <source>Games of each player against each opponent</source>
        <translation>Partijen van elke speler tegen elke tegenstander</translation>
    </message>
    <message>
        <source>Clear &amp;row</source>
        <translation>&amp;Rij wissen</translation>
    </message>
    <message>
        <source>Clear &amp;all</source>
        <translation>&amp;Alles wissen</translation>
    </message>
    <message>
        <source>Clear the games between %1 and %2 from the records?</source>
        <translation>De partijen tussen %1 en %2 uit de uitslagen wissen?</translation>
    </message>
    <message>
        <source>Clear every player&apos;s games from the records?</source>
        <translation>De partijen van alle spelers uit de uitslagen wissen?</translation>
    </message>
</context>
<context>
    <name>TFormCBG</name>
    <message>
        <source>%1 encountered a problem on start-up: %2</source>
        <translation>%1 stuitte bij het starten op een probleem: %2</translation>
    </message>
    <message>
        <source>The players&apos; records &quot;%1&quot; cannot be read: %2. This game leaves the file as it is and saves no results this time; check the file and start the game again.</source>
        <translation>De uitslagen van de spelers ‘%1’ kunnen niet worden gelezen: %2. Dit spel laat het bestand zoals het is en bewaart deze keer geen uitslagen; controleer het bestand en start het spel opnieuw.</translation>
    </message>
    <message>
        <source>The manual is not installed: %1</source>
        <translation>De handleiding is niet geïnstalleerd: %1</translation>
    </message>
</context>
<context>
    <name>TGameActions</name>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Een nieuw spel beginnen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Take back the last move</source>
        <translation>De laatste zet terugnemen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Make the move taken back again</source>
        <translation>De teruggenomen zet opnieuw doen</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Show a good cell for the player to move</source>
        <translation>Een goed vakje tonen voor de speler aan zet</translation>
    </message>
    <message>
        <source>Threat lens</source>
        <translation>Dreigingsloep</translation>
    </message>
    <message>
        <source>Mark every cell that completes a line of three</source>
        <translation>Elk vakje markeren dat een rij van drie afmaakt</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regels</translation>
    </message>
    <message>
        <source>Show or hide the rules</source>
        <translation>De regels tonen of verbergen</translation>
    </message>
    <message>
        <source>Player 1...</source>
        <translation>Speler 1...</translation>
    </message>
    <message>
        <source>Choose the first player</source>
        <translation>De eerste speler kiezen</translation>
    </message>
    <message>
        <source>Player 2...</source>
        <translation>Speler 2...</translation>
    </message>
    <message>
        <source>Choose the second player</source>
        <translation>De tweede speler kiezen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <source>About the game</source>
        <translation>Over het spel</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <translation>Het spel afsluiten</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Zet</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Beeld</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Exit game</source>
        <translation>Partij stoppen</translation>
    </message>
    <message>
        <source>End the game</source>
        <translation>De partij stoppen</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistieken...</translation>
    </message>
    <message>
        <source>Every player&apos;s games against each opponent</source>
        <translation>De partijen van elke speler tegen elke tegenstander</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Fill the screen with the game; Escape leaves it</source>
        <translation>Het spel vult het scherm; Esc stopt dat</translation>
    </message>
    <message>
        <source>Show menu bar</source>
        <translation>Menubalk tonen</translation>
    </message>
    <message>
        <source>Show or hide the menu bar</source>
        <translation>De menubalk tonen of verbergen</translation>
    </message>
    <message>
        <source>As designed</source>
        <translation>Zoals bedoeld</translation>
    </message>
    <message>
        <source>The computer answers after a short pause</source>
        <translation>De computer antwoordt na een korte pauze</translation>
    </message>
    <message>
        <source>Computer&apos;s pace</source>
        <translation>Tempo van de computer</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>The computer answers at once</source>
        <translation>De computer antwoordt meteen</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handleiding</translation>
    </message>
    <message>
        <source>Open the manual in the browser</source>
        <translation>De handleiding in de browser openen</translation>
    </message>
    <message>
        <source>Keys...</source>
        <translation>Toetsen...</translation>
    </message>
    <message>
        <source>List the keys of every command</source>
        <translation>De toetsen van elke opdracht tonen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Play the game&apos;s sounds</source>
        <translation>De geluiden van het spel afspelen</translation>
    </message>
</context>
<context>
    <name>TMainFrame</name>
    <message>
        <source>Menu bar</source>
        <translation>Menubalk</translation>
    </message>
</context>
<context>
    <name>TStatusLine</name>
    <message>
        <source>Press Start to play</source>
        <translation>Druk op Start om te spelen</translation>
    </message>
    <message>
        <source>%1 is thinking...</source>
        <translation>%1 denkt na...</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>%1 is aan zet</translation>
    </message>
    <message>
        <source>That cell is taken</source>
        <translation>Dat vakje is bezet</translation>
    </message>
    <message>
        <source>Wait for %1</source>
        <translation>Wacht op de zet van %1</translation>
    </message>
    <message>
        <source>Winning move</source>
        <translation>Winnende zet</translation>
    </message>
</context>
</TS>
