<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu">
<context>
    <name>Accessible</name>
    <message>
        <source>What the announcer says after a point</source>
        <translation>Esatariak tanto baten ondoren esaten duena</translation>
    </message>
    <message>
        <source>Autoplay, Y or N</source>
        <translation>Jokatze automatikoa, Y edo N</translation>
    </message>
    <message>
        <source>Y: the computer moves player 1. Taken into play when the game resumes.</source>
        <translation>Y: makinak 1. jokalaria mugitzen du. Jokoak jarraitzean hartzen da kontuan.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Arauak</translation>
    </message>
    <message>
        <source>Shows or hides the rules of the game</source>
        <translation>Jokoaren arauak erakusten edo ezkutatzen ditu</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Eman</translation>
    </message>
    <message>
        <source>Opens the donation page in the web browser</source>
        <translation>Dohaintzen orria web-nabigatzailean irekitzen du</translation>
    </message>
    <message>
        <source>Talking and music, Y or N</source>
        <translation>Ahotsa eta musika, Y edo N</translation>
    </message>
    <message>
        <source>Y: the announcer speaks and music plays. Taken into play when the game resumes.</source>
        <translation>Y: esatariak hitz egiten du eta musika entzuten da. Jokoak jarraitzean hartzen da kontuan.</translation>
    </message>
    <message>
        <source>Player speed, %1 to %2</source>
        <translation>Jokalariaren abiadura, %1 eta %2 artean</translation>
    </message>
    <message>
        <source>How fast player 1 moves. Taken into play when the game resumes.</source>
        <translation>1. jokalaria zein azkar mugitzen den. Jokoak jarraitzean hartzen da kontuan.</translation>
    </message>
    <message>
        <source>Computer speed, %1 to %2</source>
        <translation>Makinaren abiadura, %1 eta %2 artean</translation>
    </message>
    <message>
        <source>How fast the computer&apos;s player moves. Taken into play when the game resumes.</source>
        <translation>Makinaren jokalaria zein azkar mugitzen den. Jokoak jarraitzean hartzen da kontuan.</translation>
    </message>
    <message>
        <source>Ball speed, %1 to %2</source>
        <translation>Pilotaren abiadura, %1 eta %2 artean</translation>
    </message>
    <message>
        <source>How fast the ball flies. Taken into play when the game resumes.</source>
        <translation>Pilota zein azkar doan. Jokoak jarraitzean hartzen da kontuan.</translation>
    </message>
    <message>
        <source>Computer catching</source>
        <translation>Makinak harrapatzen du</translation>
    </message>
    <message>
        <source>Shows while the computer&apos;s player holds the ball</source>
        <translation>Makinaren jokalariak pilota duen bitartean ikusten da</translation>
    </message>
    <message>
        <source>Player 1 catching</source>
        <translation>1. jokalariak harrapatzen du</translation>
    </message>
    <message>
        <source>Shows while player 1 holds the ball</source>
        <translation>1. jokalariak pilota duen bitartean ikusten da</translation>
    </message>
    <message>
        <source>Computer&apos;s player</source>
        <translation>Makinaren jokalaria</translation>
    </message>
    <message>
        <source>The computer&apos;s player on the court</source>
        <translation>Makinaren jokalaria kantxan</translation>
    </message>
    <message>
        <source>The computer&apos;s points</source>
        <translation>Makinak egindako tantoak</translation>
    </message>
    <message>
        <source>Player 1&apos;s points</source>
        <translation>1. jokalariak egindako tantoak</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>1. jokalaria</translation>
    </message>
    <message>
        <source>Your player. Arrow keys move, Space throws up, Escape pauses or resumes, End quits.</source>
        <translation>Zure jokalaria. Geziek mugitzen dute, zuriune-barrak gora jaurtitzen du, Esc teklak atsedenaldia hartu edo jarraitzen du, Fin teklak irteten da.</translation>
    </message>
    <message>
        <source>Rules of the game</source>
        <translation>Jokoaren arauak</translation>
    </message>
    <message>
        <source>The rules of jai alai and the game&apos;s keys</source>
        <translation>Zesta puntaren arauak eta jokoaren teklak</translation>
    </message>
    <message>
        <source>Escape or a click pauses or resumes the game</source>
        <translation>Esc teklak edo klik batek jokoa gelditu edo jarraitzen du</translation>
    </message>
    <message>
        <source>Computer score</source>
        <translation>Makinaren tantoak</translation>
    </message>
    <message>
        <source>Player 1 score</source>
        <translation>1. jokalariaren tantoak</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Pilota</translation>
    </message>
    <message>
        <source>The ball on the court</source>
        <translation>Pilota kantxan</translation>
    </message>
    <message>
        <source>Player 1 score: %1</source>
        <translation>1. jokalariaren tantoak: %1</translation>
    </message>
    <message>
        <source>Computer score: %1</source>
        <translation>Makinaren tantoak: %1</translation>
    </message>
    <message>
        <source>Player 2 score: %1</source>
        <translation>2. jokalariaren tantoak: %1</translation>
    </message>
    <message>
        <source>Player 2 score</source>
        <translation>2. jokalariaren tantoak</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>2. jokalaria</translation>
    </message>
    <message>
        <source>Player 2 catching</source>
        <translation>2. jokalariak harrapatzen du</translation>
    </message>
    <message>
        <source>Your match records. F3 shows or hides them</source>
        <translation>Zure partiden historia. F3k erakutsi edo ezkutatzen du</translation>
    </message>
    <message>
        <source>Match records</source>
        <translation>Partiden historia</translation>
    </message>
    <message>
        <source>Player 2&apos;s points</source>
        <translation>2. jokalariak egindako tantoak</translation>
    </message>
    <message>
        <source>Player 2 on the court. The keys at W A S D&apos;s places move (Z Q S D on a French keyboard), Left Shift throws up.</source>
        <translation>2. jokalaria kantxan. W A S D teklen lekuko teklek mugitzen dute (Z Q S D teklatu frantses batean), ezkerreko Maius teklak gora jaurtitzen du.</translation>
    </message>
    <message>
        <source>Shows while player 2 holds the ball</source>
        <translation>2. jokalariak pilota duen bitartean ikusten da</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Hit Screen - </source>
        <translation>Sarera - </translation>
    </message>
    <message>
        <source>Hit Wood - </source>
        <translation>Egurrera - </translation>
    </message>
    <message>
        <source>Carom Scores - </source>
        <translation>Karanbola - </translation>
    </message>
    <message>
        <source>Hit Pad - </source>
        <translation>Txapara - </translation>
    </message>
    <message>
        <source>Missed Ball --- </source>
        <translation>Hutsa --- </translation>
    </message>
    <message>
        <source>Point for Computer</source>
        <translation>Makinaren tantoa</translation>
    </message>
    <message>
        <source>Point for Player 1</source>
        <translation>1. jokalariaren tantoa</translation>
    </message>
    <message>
        <source>Winner - Player 1</source>
        <translation>Irabazlea: 1. jokalaria</translation>
    </message>
    <message>
        <source>Winner - Computer</source>
        <translation>Irabazlea: makina</translation>
    </message>
    <message>
        <source>THIS WILL BE PARTIDO GAME POINT</source>
        <translation>HAU DA PARTIDAKO TANTOA</translation>
    </message>
    <message>
        <source>NOW IT&apos;S POSSIBLE GAME<byte value="xd"/>
POINT FOR PLAYER 1</source>
        <translation>1. JOKALARIAK PARTIDAKO<byte value="xd"/>
TANTOA IZAN DEZAKE</translation>
    </message>
    <message>
        <source>NOW IT&apos;S POSSIBLE GAME<byte value="xd"/>
POINT FOR COMPUTER</source>
        <translation>MAKINAK PARTIDAKO<byte value="xd"/>
TANTOA IZAN DEZAKE</translation>
    </message>
    <message>
        <source>Point for Player 2</source>
        <translation>2. jokalariaren tantoa</translation>
    </message>
    <message>
        <source>Winner - Player 2</source>
        <translation>Irabazlea: 2. jokalaria</translation>
    </message>
    <message>
        <source>NOW IT&apos;S POSSIBLE GAME<byte value="xd"/>
POINT FOR PLAYER 2</source>
        <translation>2. JOKALARIAK PARTIDAKO<byte value="xd"/>
TANTOA IZAN DEZAKE</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;fronton --help&apos;.</source>
        <translation>Probatu «fronton --help».</translation>
    </message>
    <message>
        <source>Jai-alai against the computer. Arrow keys move, Space throws up, Escape pauses and resumes, End quits.</source>
        <translation>Zesta punta makinaren aurka. Geziek jokalaria mugitzen dute, zuriune-barrak gora jaurtitzen du, Esc teklak atsedenaldia hartu eta jarraitzen du, Fin teklak irteten da.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Laguntza hau erakusten du.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>ustekabeko argumentua: «%1»</translation>
    </message>
    <message>
        <source>Starts in full screen; F11 switches back to the window.</source>
        <translation>Pantaila osoan abiarazten da; F11 sakatuta leihora itzultzen da.</translation>
    </message>
    <message>
        <source>F3 shows your match records, and hides them.</source>
        <translation>F3k zure partiden historia erakusten eta ezkutatzen du.</translation>
    </message>
    <message>
        <source>F2 in a timeout: a friend plays blue with the keys at W A S D&apos;s places (Z Q S D on a French keyboard), Left Shift throws up.</source>
        <translation>F2 atsedenaldian: lagun batek urdinarekin jokatzen du W A S D teklen lekuko teklekin (Z Q S D teklatu frantses batean); ezkerreko Maius teklak gora jaurtitzen du.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no port number</source>
        <translation>«%1» ez da ataka-zenbaki bat</translation>
    </message>
    <message>
        <source>Waits for a friend on another computer to join, on the UDP port PORT (%1 when --host is given alone); prints where to join and the join code.</source>
        <translation>Beste ordenagailu bateko lagun bat batu arte itxaroten du, PORT UDP atakan (%1 --host bakarrik ematen bada); non batu eta batzeko kodea idazten ditu.</translation>
    </message>
    <message>
        <source>Joins a friend&apos;s game at HOST, on PORT if given; your arrow keys and Space play blue there.</source>
        <translation>Lagun baten partidara batzen da HOST helbidean, PORT atakan ematen bada; zure gezi-teklek eta zuriuneak urdina jokatzen dute han.</translation>
    </message>
    <message>
        <source>The join code for --join, instead of typing it.</source>
        <translation>--join aukeraren batzeko kodea, idatzi beharrean.</translation>
    </message>
    <message>
        <source>--host and --join do not go together</source>
        <translation>--host eta --join ez doaz elkarrekin</translation>
    </message>
    <message>
        <source>F4 in a timeout shows each side&apos;s keys, and lets you change them.</source>
        <translation>F4k atsedenaldian alde bakoitzaren teklak erakusten ditu, eta aldatzen uzten dizu.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>No pad is plugged in.</source>
        <translation>Ez dago kontrolagailurik konektatuta.</translation>
    </message>
    <message>
        <source>pad %1 helps red</source>
        <translation>%1. kontrolagailuak gorriari laguntzen dio</translation>
    </message>
    <message>
        <source>pad %1 plays red</source>
        <translation>%1. kontrolagailuak gorriarekin jokatzen du</translation>
    </message>
    <message>
        <source>pad %1 plays blue</source>
        <translation>%1. kontrolagailuak urdinarekin jokatzen du</translation>
    </message>
    <message>
        <source>Pads: alone, every pad plays red; with a friend on blue, %1.</source>
        <translation>Kontrolagailuak: bakarrik, denek gorriarekin jokatzen dute; lagun bat urdinean dagoela, %1.</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>Ezkerreko gezia</translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <translation>Goiko gezia</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Eskuineko gezia</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Beheko gezia</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Ezkerreko Maius</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Eskuineko Maius</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ezkerreko Ctrl</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Eskuineko Ctrl</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Ezkerreko Alt</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Eskuineko Alt</translation>
    </message>
    <message>
        <source>Left Super</source>
        <translation>Ezkerreko Super</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>Eskuineko Super</translation>
    </message>
    <message>
        <source>Player 1 (red)</source>
        <translation>1. jokalaria (gorria)</translation>
    </message>
    <message>
        <source>Player 2 (blue)</source>
        <translation>2. jokalaria (urdina)</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ezkerrera</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Gora</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Eskuinera</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Behera</translation>
    </message>
    <message>
        <source>Next throw up</source>
        <translation>Hurrengo jaurtiketa gora</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Kontrolak</translation>
    </message>
    <message>
        <source>Choose an action, then press its new key. Escape or F4 closes this page.</source>
        <translation>Aukeratu ekintza bat, eta sakatu haren tekla berria. Esc edo F4 teklak orri hau ixten du.</translation>
    </message>
    <message>
        <source>Swap the pads&apos; sides</source>
        <translation>Aldatu kontrolagailuen aldeak</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Lehenetsiak</translation>
    </message>
    <message>
        <source>Puts both sides&apos; keys back as they were at first.</source>
        <translation>Bi aldeen teklak hasierakoetara itzultzen ditu.</translation>
    </message>
    <message>
        <source>Both sides have their first keys again.</source>
        <translation>Bi aldeek hasierako teklak dituzte berriro.</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Itxi (Esc)</translation>
    </message>
    <message>
        <source>Press the new key for %1: %2. Escape keeps the old one.</source>
        <translation>Sakatu tekla berria, %1: %2. Esc teklak zaharra gordetzen du.</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <translation>Ez da ezer aldatu.</translation>
    </message>
    <message>
        <source>Refused: Escape, End and the F keys keep their own meaning.</source>
        <translation>Ukatua: Esc, End eta F teklek beren esanahia gordetzen dute.</translation>
    </message>
    <message>
        <source>Refused: %1 has that key for %2.</source>
        <translation>Ukatua: %1 tekla hori du %2 egiteko.</translation>
    </message>
    <message>
        <source>Refused: that key cannot be used.</source>
        <translation>Ukatua: tekla hori ezin da erabili.</translation>
    </message>
    <message>
        <source>%1: %2 is now %3.</source>
        <translation>%1: %2 orain %3 da.</translation>
    </message>
    <message>
        <source>press a key</source>
        <translation>sakatu tekla bat</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
</context>
<context>
    <name>Court</name>
    <message>
        <source>A jai alai game</source>
        <translation>Zesta punta jokoa</translation>
    </message>
</context>
<context>
    <name>Join</name>
    <message>
        <source>F5 in a timeout: join a friend&apos;s game on another computer.</source>
        <translation>F5 atsedenaldian: beste ordenagailu bateko lagun baten partidara batu.</translation>
    </message>
    <message>
        <source>Join a friend&apos;s game</source>
        <translation>Lagun baten partidara batu</translation>
    </message>
    <message>
        <source>Games on your network:</source>
        <translation>Zure sareko partidak:</translation>
    </message>
    <message>
        <source>Games on your network</source>
        <translation>Zure sareko partidak</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Helbidea</translation>
    </message>
    <message>
        <source>Your friend&apos;s address, as HOST or HOST:PORT</source>
        <translation>Zure lagunaren helbidea, HOST edo HOST:PORT gisa</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Batzeko kodea</translation>
    </message>
    <message>
        <source>The code your friend&apos;s screen shows; left empty, it is asked for later</source>
        <translation>Zure lagunaren pantailak erakusten duen kodea; hutsik utziz gero, geroago eskatuko da</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Arazoa</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Batu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Utzi</translation>
    </message>
    <message>
        <source>Address (HOST or HOST:PORT):</source>
        <translation>Helbidea (HOST edo HOST:PORT):</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Batzeko kodea:</translation>
    </message>
    <message>
        <source>This computer cannot listen for games on its network.</source>
        <translation>Ordenagailu honek ezin du bere sarean partidarik bilatu.</translation>
    </message>
    <message>
        <source>Looking for games on your network…</source>
        <translation>Zure sareko partidak bilatzen…</translation>
    </message>
    <message>
        <source>The port after the colon is a number from 1 to 65535.</source>
        <translation>Bi puntuen ondoko ataka 1 eta 65535 arteko zenbaki bat da.</translation>
    </message>
    <message>
        <source>Type your friend&apos;s address, or pick a game found on your network.</source>
        <translation>Idatzi zure lagunaren helbidea, edo aukeratu zure sarean aurkitutako partida bat.</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>The link to the host went quiet.</source>
        <translation>Ostalariarekiko lotura isildu da.</translation>
    </message>
    <message>
        <source>The host cannot be reached.</source>
        <translation>Ezin da ostalariarengana iritsi.</translation>
    </message>
    <message>
        <source>The host&apos;s address cannot be found.</source>
        <translation>Ez da ostalariaren helbidea aurkitzen.</translation>
    </message>
    <message>
        <source>Joining your friend&apos;s game…</source>
        <translation>Zure lagunaren partidara batzen…</translation>
    </message>
    <message>
        <source>The host refused: wrong join code.</source>
        <translation>Ostalariak uko egin du: batzeko kode okerra.</translation>
    </message>
    <message>
        <source>The host refused: another version of the game.</source>
        <translation>Ostalariak uko egin du: jokoaren beste bertsio bat.</translation>
    </message>
    <message>
        <source>The host refused: other rules.</source>
        <translation>Ostalariak uko egin du: beste arau batzuk.</translation>
    </message>
    <message>
        <source>The host refused: a friend plays already.</source>
        <translation>Ostalariak uko egin du: lagun bat ari da jokatzen dagoeneko.</translation>
    </message>
    <message>
        <source>The join code your friend&apos;s screen shows:</source>
        <translation>Zure lagunaren pantailak erakusten duen batzeko kodea:</translation>
    </message>
    <message>
        <source>Play a friend</source>
        <translation>Lagun batekin jokatu</translation>
    </message>
    <message>
        <source>Joining was cancelled.</source>
        <translation>Batzea bertan behera geratu da.</translation>
    </message>
    <message>
        <source>The host sent what this game cannot read.</source>
        <translation>Ostalariak joko honek irakurri ezin duen zerbait bidali du.</translation>
    </message>
    <message>
        <source>The host&apos;s game has ended.</source>
        <translation>Ostalariaren partida amaitu da.</translation>
    </message>
    <message>
        <source>The two games no longer agree: the match was left.</source>
        <translation>Bi jokoak ez datoz bat jada: partida utzi da.</translation>
    </message>
    <message>
        <source>Leave your friend&apos;s match? Y/N</source>
        <translation>Zure lagunaren partida utzi? Y/N</translation>
    </message>
    <message>
        <source>You left the match.</source>
        <translation>Partida utzi duzu.</translation>
    </message>
    <message>
        <source>Waiting for a friend on another computer. Join at:</source>
        <translation>Beste ordenagailu bateko lagun baten zain. Batu hemen:</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Batzeko kodea: %1</translation>
    </message>
    <message>
        <source>F2 or Escape stops waiting.</source>
        <translation>F2 edo Esc sakatuz ez da gehiago itxaroten.</translation>
    </message>
    <message>
        <source>Your friend left the match.</source>
        <translation>Zure lagunak partida utzi du.</translation>
    </message>
    <message>
        <source>Your friend joined and plays blue. Escape resumes.</source>
        <translation>Zure laguna batu da eta urdina jokatzen du. Esc sakatuz jarraitzen da.</translation>
    </message>
    <message>
        <source>The link to your friend went quiet: blue is the computer&apos;s again.</source>
        <translation>Zure lagunarekiko lotura isildu da: urdina ordenagailuarena da berriro.</translation>
    </message>
    <message>
        <source>F2 again in a timeout: wait for a friend on another computer, as --host does.</source>
        <translation>F2 berriz atsedenaldian: beste ordenagailu bateko lagun baten zain egon, --host bezala.</translation>
    </message>
    <message>
        <source>Cannot wait for a friend: the port %1 cannot be opened.</source>
        <translation>Ezin da lagunaren zain egon: %1 ataka ezin da ireki.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Ados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Utzi</translation>
    </message>
</context>
<context>
    <name>QuitPrompt</name>
    <message>
        <source>Want to Quit Y/N</source>
        <translation>Irten nahi duzu? (Y/N)</translation>
    </message>
    <message>
        <source>Exit The Game</source>
        <translation>Jokotik irten</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>Match records</source>
        <translation>Partiden historia</translation>
    </message>
    <message>
        <source>No finished match yet.</source>
        <translation>Oraindik ez da partidarik amaitu.</translation>
    </message>
    <message>
        <source>Against the computer:</source>
        <translation>Ordenagailuaren aurka:</translation>
    </message>
    <message>
        <source>Computer speed %1: %2 played, %3 won, %4 lost</source>
        <translation>Ordenagailuaren abiadura %1: %2 jokatuta, %3 irabazita, %4 galduta</translation>
    </message>
    <message>
        <source>Best win: by %1 points</source>
        <translation>Garaipenik handiena: %1 tantoko aldea</translation>
    </message>
    <message>
        <source>Wins in a row: %1 now, %2 at most</source>
        <translation>Garaipenak segidan: %1 orain, %2 gehienez</translation>
    </message>
    <message>
        <source>Two players: red won %1, blue won %2</source>
        <translation>Bi jokalari: gorriak %1 irabazi, urdinak %2 irabazi</translation>
    </message>
    <message>
        <source>Longest rally: %1 throws</source>
        <translation>Jokaldirik luzeena: %1 jaurtiketa</translation>
    </message>
    <message>
        <source>Press F3 for more records.</source>
        <translation>Sakatu F3 historia gehiago ikusteko.</translation>
    </message>
    <message>
        <source>Press F3 again to hide the records.</source>
        <translation>Sakatu F3 berriro historia ezkutatzeko.</translation>
    </message>
    <message>
        <source>Friends on other computers: %1 played, %2 won, %3 lost</source>
        <translation>Beste ordenagailuetako lagunak: %1 jokatuta, %2 irabazita, %3 galduta</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Made by the Frontón team</source>
        <translation>Frontón taldeak egina</translation>
    </message>
    <message>
        <source>Change the settings in a timeout: press Escape, type the new values
into the boxes at the top right, then press Escape again to resume.</source>
        <translation>Ezarpenak atsedenaldian aldatzen dira: sakatu Esc, idatzi balio
berriak goian eskuineko laukietan eta sakatu Esc berriro.</translation>
    </message>
    <message>
        <source>Talking and Music Y/N    default Y</source>
        <translation>Ahotsa eta musika Y/N     hasieran Y</translation>
    </message>
    <message>
        <source>Y: the announcer talks and music plays</source>
        <translation>Y: esataria mintzo da eta musika jotzen</translation>
    </message>
    <message>
        <source>Player Speed %1-%2     default %3</source>
        <translation>Jokalari-abiadura %1-%2 hasieran %3</translation>
    </message>
    <message>
        <source>how fast you move towards the ball</source>
        <translation>zein azkar zoazen pilotarantz</translation>
    </message>
    <message>
        <source>Computer Speed %1-%2     default %3</source>
        <translation>Makina-abiadura %1-%2     hasieran %3</translation>
    </message>
    <message>
        <source>how fast the computer runs: %1 slowest, %2 fastest</source>
        <translation>makina zein azkar dabilen: %1 motelen, %2 azkarren</translation>
    </message>
    <message>
        <source>Ball Speed %1-%2        default %3</source>
        <translation>Pilota-abiadura %1-%2    hasieran %3</translation>
    </message>
    <message>
        <source>how fast the ball flies: %1 slowest, %2 fastest</source>
        <translation>pilota zein azkar doan: %1 motelen, %2 azkarren</translation>
    </message>
    <message>
        <source>Move the red player with the four arrow keys. You cannot climb higher than about halfway
up the wall, nor come too close to the front wall. Red serves first and blue must return
the ball. The winner of each point serves the next one and the other colour returns it.
Points go on like this until one side has %1.</source>
        <translation>Mugitu jokalari gorria lau gezi-teklekin. Ezin zara hormaren erdia baino gorago igo, ezta
frontoira gehiegi hurbildu ere. Gorriak ateratzen du lehenik eta urdinak pilota itzuli behar
du. Tanto bakoitzaren irabazleak ateratzen du hurrengoa, eta beste koloreak itzultzen du.
Horrela jarraitzen da alde batek %1 tanto izan arte.</translation>
    </message>
    <message>
        <source>When the ball comes back off the wall, catch it between your waist and about half a man&apos;s
height above your head. The return throw goes down at a random angle towards the lower
pad, unless you press the space bar as you catch the ball: then the throw goes up. Time
the space bar for the moment your player blinks darker and turns back to his own colour.</source>
        <translation>Pilota hormatik itzultzean, harrapatu gerriaren eta buru gainetik gizon-erdi bateko altueraren
artean. Itzulera behera doa, ausazko angeluan, beheko txaparantz, pilota harrapatzean
zuriune-barra sakatzen ez baduzu behintzat: orduan jaurtiketa gora doa. Sakatu barra
zure jokalaria ilunago keinuka eta bere kolorera itzultzen den unean.</translation>
    </message>
    <message>
        <source>A point ends when the ball gets past the player who had to catch it, or hits the pad or
the screen. The object: catch the ball on your turn and bounce it over or under the
computer player without hitting the screen, the pad or the wood.</source>
        <translation>Tantoa amaitzen da pilotak harrapatu behar zuen jokalaria gainditzen duenean, edo txapa edo
sarea jotzen duenean. Helburua: zure txandan pilota harrapatu eta makinaren jokalariaren
gainetik edo azpitik pasarazi, sarea, txapa edo egurra jo gabe.</translation>
    </message>
    <message>
        <source>Enjoy the game, and good luck!
Send a donation with the DONATE button.
Write to us: fronton@example.org</source>
        <translation>Ondo pasa, eta zorte on!
Egin dohaintza EMAN botoiarekin.
Idatzi iezaguzu: fronton@example.org</translation>
    </message>
    <message>
        <source>Autoplay Y lets the computer play
for you, or helps you to the ball.
Press End to quit the game.</source>
        <translation>Auto Y: makinak zure ordez jokatzen du
edo pilotarantz laguntzen zaitu.
Sakatu Fin jokotik irteteko.</translation>
    </message>
    <message>
        <source>Click the Instructions button again to hide this page, then press Escape to begin or resume.</source>
        <translation>Sakatu berriro Arauak botoia orri hau ezkutatzeko, eta Esc hasteko edo jarraitzeko.</translation>
    </message>
    <message>
        <source>You are the red player, number 1. Catch the ball and throw it back
at the front wall so that the computer&apos;s blue player, number 2,
misses it, hits the screen or hits the red pad. The first to %1 points wins.</source>
        <translation>Jokalari gorria zara, 1. zenbakia. Harrapatu pilota zestarekin eta
jaurti frontoira, makinaren jokalari urdinak (2.a) huts egin dezan
edo sarea edo txapa gorria jo dezan. %1 tanto lehenik dituenak irabazten du.</translation>
    </message>
    <message>
        <source>F2 in a timeout: a friend plays blue with the keys at W A S D&apos;s places and Left Shift; F2 again
waits for a friend on another computer; once more gives blue back. F3: records. F4: the keys.</source>
        <translation>F2 atsedenaldian: lagun batek urdinarekin jokatzen du W A S D teklen lekuko teklekin eta
ezkerreko Maius teklarekin; F2 berriz: urruneko laguna; gero: makina. F3: historia. F4: teklak.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Announcer Says:</source>
        <translation>Esatariak dio:</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Arauak</translation>
    </message>
    <message>
        <source>DONATE</source>
        <translation>EMAN</translation>
    </message>
    <message>
        <source>Autoplay:</source>
        <translation>Auto:</translation>
    </message>
    <message>
        <source>Talking and Music Y/N:</source>
        <translation>Ahotsa eta musika (Y/N):</translation>
    </message>
    <message>
        <source>Player Speed %1-%2:</source>
        <translation>Jokalaria %1-%2:</translation>
    </message>
    <message>
        <source>Computer Speed %1-%2:</source>
        <translation>Makina %1-%2:</translation>
    </message>
    <message>
        <source>(ESC) Timeout</source>
        <translation>(ESC) Atsedena</translation>
    </message>
    <message>
        <source>Ball Speed %1-%2:</source>
        <translation>Pilota %1-%2:</translation>
    </message>
    <message>
        <source>Computer Score:</source>
        <translation>Makina:</translation>
    </message>
    <message>
        <source>Player 1 Score:</source>
        <translation>1. jokalaria:</translation>
    </message>
    <message>
        <source>(ESC) Resume</source>
        <translation>(ESC) Jarraitu</translation>
    </message>
    <message>
        <source>Player 2 Score:</source>
        <translation>2. jokalaria:</translation>
    </message>
</context>
</TS>
