<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Accessible</name>
    <message>
        <source>What the announcer says after a point</source>
        <translation>Lo que dice el cantor tras cada tanto</translation>
    </message>
    <message>
        <source>Autoplay, Y or N</source>
        <translation>Juego automático, Y o N</translation>
    </message>
    <message>
        <source>Y: the computer moves player 1. Taken into play when the game resumes.</source>
        <translation>Y: la máquina mueve al jugador 1. Se aplica al reanudar el juego.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Shows or hides the rules of the game</source>
        <translation>Muestra u oculta las reglas del juego</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donar</translation>
    </message>
    <message>
        <source>Opens the donation page in the web browser</source>
        <translation>Abre la página de donativos en el navegador</translation>
    </message>
    <message>
        <source>Talking and music, Y or N</source>
        <translation>Voz y música, Y o N</translation>
    </message>
    <message>
        <source>Y: the announcer speaks and music plays. Taken into play when the game resumes.</source>
        <translation>Y: habla el cantor y suena la música. Se aplica al reanudar el juego.</translation>
    </message>
    <message>
        <source>Player speed, %1 to %2</source>
        <translation>Velocidad del jugador, de %1 a %2</translation>
    </message>
    <message>
        <source>How fast player 1 moves. Taken into play when the game resumes.</source>
        <translation>Lo rápido que se mueve el jugador 1. Se aplica al reanudar el juego.</translation>
    </message>
    <message>
        <source>Computer speed, %1 to %2</source>
        <translation>Velocidad de la máquina, de %1 a %2</translation>
    </message>
    <message>
        <source>How fast the computer&apos;s player moves. Taken into play when the game resumes.</source>
        <translation>Lo rápido que se mueve el jugador de la máquina. Se aplica al reanudar el juego.</translation>
    </message>
    <message>
        <source>Ball speed, %1 to %2</source>
        <translation>Velocidad de la pelota, de %1 a %2</translation>
    </message>
    <message>
        <source>How fast the ball flies. Taken into play when the game resumes.</source>
        <translation>Lo rápido que vuela la pelota. Se aplica al reanudar el juego.</translation>
    </message>
    <message>
        <source>Computer catching</source>
        <translation>La máquina recoge</translation>
    </message>
    <message>
        <source>Shows while the computer&apos;s player holds the ball</source>
        <translation>Se ve mientras el jugador de la máquina tiene la pelota</translation>
    </message>
    <message>
        <source>Player 1 catching</source>
        <translation>El jugador 1 recoge</translation>
    </message>
    <message>
        <source>Shows while player 1 holds the ball</source>
        <translation>Se ve mientras el jugador 1 tiene la pelota</translation>
    </message>
    <message>
        <source>Computer&apos;s player</source>
        <translation>Jugador de la máquina</translation>
    </message>
    <message>
        <source>The computer&apos;s player on the court</source>
        <translation>El jugador de la máquina en la cancha</translation>
    </message>
    <message>
        <source>The computer&apos;s points</source>
        <translation>Los tantos de la máquina</translation>
    </message>
    <message>
        <source>Player 1&apos;s points</source>
        <translation>Los tantos del jugador 1</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Your player. Arrow keys move, Space throws up, Escape pauses or resumes, End quits.</source>
        <translation>Su jugador. Las flechas lo mueven, Espacio lanza hacia arriba, Esc pide tiempo muerto o reanuda, Fin sale.</translation>
    </message>
    <message>
        <source>Rules of the game</source>
        <translation>Reglas del juego</translation>
    </message>
    <message>
        <source>The rules of jai alai and the game&apos;s keys</source>
        <translation>Las reglas del jai alai y las teclas del juego</translation>
    </message>
    <message>
        <source>Escape or a click pauses or resumes the game</source>
        <translation>Esc o un clic pide tiempo muerto o reanuda el juego</translation>
    </message>
    <message>
        <source>Computer score</source>
        <translation>Tantos de la máquina</translation>
    </message>
    <message>
        <source>Player 1 score</source>
        <translation>Tantos del jugador 1</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Pelota</translation>
    </message>
    <message>
        <source>The ball on the court</source>
        <translation>La pelota en la cancha</translation>
    </message>
    <message>
        <source>Player 1 score: %1</source>
        <translation>Tantos del jugador 1: %1</translation>
    </message>
    <message>
        <source>Computer score: %1</source>
        <translation>Tantos de la máquina: %1</translation>
    </message>
    <message>
        <source>Player 2 score: %1</source>
        <translation>Tantos del jugador 2: %1</translation>
    </message>
    <message>
        <source>Player 2 score</source>
        <translation>Tantos del jugador 2</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>Player 2 catching</source>
        <translation>El jugador 2 recoge</translation>
    </message>
    <message>
        <source>Your match records. F3 shows or hides them</source>
        <translation>Su historial de partidos. F3 lo muestra u oculta</translation>
    </message>
    <message>
        <source>Match records</source>
        <translation>Historial de partidos</translation>
    </message>
    <message>
        <source>Player 2&apos;s points</source>
        <translation>Los tantos del jugador 2</translation>
    </message>
    <message>
        <source>Player 2 on the court. The keys at W A S D&apos;s places move (Z Q S D on a French keyboard), Left Shift throws up.</source>
        <translation>El jugador 2 en la cancha. Las teclas en el lugar de W A S D lo mueven (Z Q S D en un teclado francés), Mayús izquierda lanza hacia arriba.</translation>
    </message>
    <message>
        <source>Shows while player 2 holds the ball</source>
        <translation>Se ve mientras el jugador 2 tiene la pelota</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Hit Screen - </source>
        <translation>A la red - </translation>
    </message>
    <message>
        <source>Hit Wood - </source>
        <translation>A la madera - </translation>
    </message>
    <message>
        <source>Carom Scores - </source>
        <translation>Carambola - </translation>
    </message>
    <message>
        <source>Hit Pad - </source>
        <translation>A la chapa - </translation>
    </message>
    <message>
        <source>Missed Ball --- </source>
        <translation>Pelota perdida --- </translation>
    </message>
    <message>
        <source>Point for Computer</source>
        <translation>Tanto de la máquina</translation>
    </message>
    <message>
        <source>Point for Player 1</source>
        <translation>Tanto del jugador 1</translation>
    </message>
    <message>
        <source>Winner - Player 1</source>
        <translation>Gana el jugador 1</translation>
    </message>
    <message>
        <source>Winner - Computer</source>
        <translation>Gana la máquina</translation>
    </message>
    <message>
        <source>THIS WILL BE PARTIDO GAME POINT</source>
        <translation>ESTE TANTO DECIDE EL PARTIDO</translation>
    </message>
    <message>
        <source>NOW IT&apos;S POSSIBLE GAME<byte value="xd"/>
POINT FOR PLAYER 1</source>
        <translation>POSIBLE TANTO DE PARTIDO<byte value="xd"/>
PARA EL JUGADOR 1</translation>
    </message>
    <message>
        <source>NOW IT&apos;S POSSIBLE GAME<byte value="xd"/>
POINT FOR COMPUTER</source>
        <translation>POSIBLE TANTO DE PARTIDO<byte value="xd"/>
PARA LA MÁQUINA</translation>
    </message>
    <message>
        <source>Point for Player 2</source>
        <translation>Tanto del jugador 2</translation>
    </message>
    <message>
        <source>Winner - Player 2</source>
        <translation>Gana el jugador 2</translation>
    </message>
    <message>
        <source>NOW IT&apos;S POSSIBLE GAME<byte value="xd"/>
POINT FOR PLAYER 2</source>
        <translation>POSIBLE TANTO DE PARTIDO<byte value="xd"/>
PARA EL JUGADOR 2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;fronton --help&apos;.</source>
        <translation>Pruebe «fronton --help».</translation>
    </message>
    <message>
        <source>Jai-alai against the computer. Arrow keys move, Space throws up, Escape pauses and resumes, End quits.</source>
        <translation>Jai alai contra la máquina. Las flechas mueven al jugador, Espacio lanza hacia arriba, Esc pide tiempo muerto y reanuda, Fin sale.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Starts in full screen; F11 switches back to the window.</source>
        <translation>Empieza a pantalla completa; F11 vuelve a la ventana.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>F3 shows your match records, and hides them.</source>
        <translation>F3 muestra su historial de partidos y lo oculta.</translation>
    </message>
    <message>
        <source>F2 in a timeout: a friend plays blue with the keys at W A S D&apos;s places (Z Q S D on a French keyboard), Left Shift throws up.</source>
        <translation>F2 en un tiempo muerto: un amigo juega con el azul con las teclas en el lugar de W A S D (Z Q S D en un teclado francés); Mayús izquierda lanza arriba.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no port number</source>
        <translation>«%1» no es un número de puerto</translation>
    </message>
    <message>
        <source>Waits for a friend on another computer to join, on the UDP port PORT (%1 when --host is given alone); prints where to join and the join code.</source>
        <translation>Espera a que un amigo en otro ordenador se una, en el puerto UDP PORT (%1 si --host va solo); muestra dónde unirse y el código para unirse.</translation>
    </message>
    <message>
        <source>Joins a friend&apos;s game at HOST, on PORT if given; your arrow keys and Space play blue there.</source>
        <translation>Se une a la partida de un amigo en HOST, en el puerto PORT si se da; sus flechas y la barra espaciadora juegan con el azul allí.</translation>
    </message>
    <message>
        <source>The join code for --join, instead of typing it.</source>
        <translation>El código para unirse de --join, en lugar de escribirlo.</translation>
    </message>
    <message>
        <source>--host and --join do not go together</source>
        <translation>--host y --join no van juntos</translation>
    </message>
    <message>
        <source>F4 in a timeout shows each side&apos;s keys, and lets you change them.</source>
        <translation>F4 en un tiempo muerto muestra las teclas de cada lado y le deja cambiarlas.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>No pad is plugged in.</source>
        <translation>No hay ningún mando conectado.</translation>
    </message>
    <message>
        <source>pad %1 helps red</source>
        <translation>el mando %1 ayuda al rojo</translation>
    </message>
    <message>
        <source>pad %1 plays red</source>
        <translation>el mando %1 juega con el rojo</translation>
    </message>
    <message>
        <source>pad %1 plays blue</source>
        <translation>el mando %1 juega con el azul</translation>
    </message>
    <message>
        <source>Pads: alone, every pad plays red; with a friend on blue, %1.</source>
        <translation>Mandos: a solas, todos juegan con el rojo; con un amigo en el azul, %1.</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>Flecha izquierda</translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <translation>Flecha arriba</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Flecha derecha</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Flecha abajo</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Mayús izquierda</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Mayús derecha</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ctrl izquierdo</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Ctrl derecho</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt izquierdo</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt derecho</translation>
    </message>
    <message>
        <source>Left Super</source>
        <translation>Super izquierdo</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>Super derecho</translation>
    </message>
    <message>
        <source>Player 1 (red)</source>
        <translation>Jugador 1 (rojo)</translation>
    </message>
    <message>
        <source>Player 2 (blue)</source>
        <translation>Jugador 2 (azul)</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Next throw up</source>
        <translation>Próximo lanzamiento arriba</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Choose an action, then press its new key. Escape or F4 closes this page.</source>
        <translation>Elija una acción y pulse su nueva tecla. Esc o F4 cierra esta página.</translation>
    </message>
    <message>
        <source>Swap the pads&apos; sides</source>
        <translation>Cambiar los lados de los mandos</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predeterminadas</translation>
    </message>
    <message>
        <source>Puts both sides&apos; keys back as they were at first.</source>
        <translation>Devuelve las teclas de ambos lados a las de un principio.</translation>
    </message>
    <message>
        <source>Both sides have their first keys again.</source>
        <translation>Ambos lados vuelven a tener sus teclas de un principio.</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Cerrar (Esc)</translation>
    </message>
    <message>
        <source>Press the new key for %1: %2. Escape keeps the old one.</source>
        <translation>Pulse la nueva tecla para %1: %2. Esc conserva la anterior.</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <translation>Nada ha cambiado.</translation>
    </message>
    <message>
        <source>Refused: Escape, End and the F keys keep their own meaning.</source>
        <translation>Rechazada: Esc, Fin y las teclas F conservan su propio sentido.</translation>
    </message>
    <message>
        <source>Refused: %1 has that key for %2.</source>
        <translation>Rechazada: %1 tiene esa tecla para %2.</translation>
    </message>
    <message>
        <source>Refused: that key cannot be used.</source>
        <translation>Rechazada: esa tecla no se puede usar.</translation>
    </message>
    <message>
        <source>%1: %2 is now %3.</source>
        <translation>%1: %2 es ahora %3.</translation>
    </message>
    <message>
        <source>press a key</source>
        <translation>pulse una tecla</translation>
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
        <translation>Un juego de jai alai</translation>
    </message>
</context>
<context>
    <name>Join</name>
    <message>
        <source>F5 in a timeout: join a friend&apos;s game on another computer.</source>
        <translation>F5 en un tiempo muerto: unirse a la partida de un amigo en otro ordenador.</translation>
    </message>
    <message>
        <source>Join a friend&apos;s game</source>
        <translation>Unirse a la partida de un amigo</translation>
    </message>
    <message>
        <source>Games on your network:</source>
        <translation>Partidas en su red:</translation>
    </message>
    <message>
        <source>Games on your network</source>
        <translation>Partidas en su red</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Your friend&apos;s address, as HOST or HOST:PORT</source>
        <translation>La dirección de su amigo, como HOST o HOST:PORT</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Código para unirse</translation>
    </message>
    <message>
        <source>The code your friend&apos;s screen shows; left empty, it is asked for later</source>
        <translation>El código que muestra la pantalla de su amigo; si lo deja vacío, se le pedirá después</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Address (HOST or HOST:PORT):</source>
        <translation>Dirección (HOST o HOST:PORT):</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Código para unirse:</translation>
    </message>
    <message>
        <source>This computer cannot listen for games on its network.</source>
        <translation>Este ordenador no puede buscar partidas en su red.</translation>
    </message>
    <message>
        <source>Looking for games on your network…</source>
        <translation>Buscando partidas en su red…</translation>
    </message>
    <message>
        <source>The port after the colon is a number from 1 to 65535.</source>
        <translation>El puerto tras los dos puntos es un número del 1 al 65535.</translation>
    </message>
    <message>
        <source>Type your friend&apos;s address, or pick a game found on your network.</source>
        <translation>Escriba la dirección de su amigo, o elija una partida encontrada en su red.</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>The link to the host went quiet.</source>
        <translation>La conexión con el anfitrión se ha quedado en silencio.</translation>
    </message>
    <message>
        <source>The host cannot be reached.</source>
        <translation>No se puede llegar al anfitrión.</translation>
    </message>
    <message>
        <source>The host&apos;s address cannot be found.</source>
        <translation>No se encuentra la dirección del anfitrión.</translation>
    </message>
    <message>
        <source>Joining your friend&apos;s game…</source>
        <translation>Uniéndose a la partida de su amigo…</translation>
    </message>
    <message>
        <source>The host refused: wrong join code.</source>
        <translation>El anfitrión se niega: código para unirse incorrecto.</translation>
    </message>
    <message>
        <source>The host refused: another version of the game.</source>
        <translation>El anfitrión se niega: otra versión del juego.</translation>
    </message>
    <message>
        <source>The host refused: other rules.</source>
        <translation>El anfitrión se niega: otras reglas.</translation>
    </message>
    <message>
        <source>The host refused: a friend plays already.</source>
        <translation>El anfitrión se niega: ya juega un amigo.</translation>
    </message>
    <message>
        <source>The join code your friend&apos;s screen shows:</source>
        <translation>El código para unirse que muestra la pantalla de su amigo:</translation>
    </message>
    <message>
        <source>Play a friend</source>
        <translation>Jugar con un amigo</translation>
    </message>
    <message>
        <source>Joining was cancelled.</source>
        <translation>Se ha cancelado la unión.</translation>
    </message>
    <message>
        <source>The host sent what this game cannot read.</source>
        <translation>El anfitrión ha enviado algo que este juego no puede leer.</translation>
    </message>
    <message>
        <source>The host&apos;s game has ended.</source>
        <translation>La partida del anfitrión ha terminado.</translation>
    </message>
    <message>
        <source>The two games no longer agree: the match was left.</source>
        <translation>Las dos partidas ya no coinciden: se ha dejado el partido.</translation>
    </message>
    <message>
        <source>Leave your friend&apos;s match? Y/N</source>
        <translation>¿Dejar el partido de su amigo? Y/N</translation>
    </message>
    <message>
        <source>You left the match.</source>
        <translation>Ha dejado el partido.</translation>
    </message>
    <message>
        <source>Waiting for a friend on another computer. Join at:</source>
        <translation>Esperando a un amigo en otro ordenador. Únase en:</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Código para unirse: %1</translation>
    </message>
    <message>
        <source>F2 or Escape stops waiting.</source>
        <translation>F2 o Esc deja de esperar.</translation>
    </message>
    <message>
        <source>Your friend left the match.</source>
        <translation>Su amigo ha dejado el partido.</translation>
    </message>
    <message>
        <source>Your friend joined and plays blue. Escape resumes.</source>
        <translation>Su amigo se ha unido y juega con el azul. Esc reanuda.</translation>
    </message>
    <message>
        <source>The link to your friend went quiet: blue is the computer&apos;s again.</source>
        <translation>La conexión con su amigo se ha quedado en silencio: el azul vuelve a ser del ordenador.</translation>
    </message>
    <message>
        <source>F2 again in a timeout: wait for a friend on another computer, as --host does.</source>
        <translation>F2 otra vez en un tiempo muerto: esperar a un amigo en otro ordenador, como con --host.</translation>
    </message>
    <message>
        <source>Cannot wait for a friend: the port %1 cannot be opened.</source>
        <translation>No se puede esperar a un amigo: no se puede abrir el puerto %1.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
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
    <name>QuitPrompt</name>
    <message>
        <source>Want to Quit Y/N</source>
        <translation>¿Quiere salir? (Y/N)</translation>
    </message>
    <message>
        <source>Exit The Game</source>
        <translation>Salir del juego</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>Match records</source>
        <translation>Historial de partidos</translation>
    </message>
    <message>
        <source>No finished match yet.</source>
        <translation>Aún no hay ningún partido terminado.</translation>
    </message>
    <message>
        <source>Against the computer:</source>
        <translation>Contra el ordenador:</translation>
    </message>
    <message>
        <source>Computer speed %1: %2 played, %3 won, %4 lost</source>
        <translation>Velocidad del ordenador %1: %2 jugados, %3 ganados, %4 perdidos</translation>
    </message>
    <message>
        <source>Best win: by %1 points</source>
        <translation>Mejor victoria: por %1 tantos</translation>
    </message>
    <message>
        <source>Wins in a row: %1 now, %2 at most</source>
        <translation>Victorias seguidas: %1 ahora, %2 como máximo</translation>
    </message>
    <message>
        <source>Two players: red won %1, blue won %2</source>
        <translation>Dos jugadores: el rojo ganó %1, el azul ganó %2</translation>
    </message>
    <message>
        <source>Longest rally: %1 throws</source>
        <translation>Peloteo más largo: %1 lanzamientos</translation>
    </message>
    <message>
        <source>Press F3 for more records.</source>
        <translation>Pulse F3 para ver más del historial.</translation>
    </message>
    <message>
        <source>Press F3 again to hide the records.</source>
        <translation>Pulse F3 otra vez para ocultar el historial.</translation>
    </message>
    <message>
        <source>Friends on other computers: %1 played, %2 won, %3 lost</source>
        <translation>Amigos en otros ordenadores: %1 jugados, %2 ganados, %3 perdidos</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Made by the Frontón team</source>
        <translation>Hecho por el equipo de Frontón</translation>
    </message>
    <message>
        <source>Change the settings in a timeout: press Escape, type the new values
into the boxes at the top right, then press Escape again to resume.</source>
        <translation>Cambie los ajustes en un tiempo muerto: pulse Esc, escriba los
valores en las casillas de arriba a la derecha y pulse Esc otra vez.</translation>
    </message>
    <message>
        <source>Talking and Music Y/N    default Y</source>
        <translation>Voz y música Y/N          inicial Y</translation>
    </message>
    <message>
        <source>Y: the announcer talks and music plays</source>
        <translation>Y: habla el cantor y suena la música</translation>
    </message>
    <message>
        <source>Player Speed %1-%2     default %3</source>
        <translation>Vel. jugador %1-%2      inicial %3</translation>
    </message>
    <message>
        <source>how fast you move towards the ball</source>
        <translation>lo rápido que va usted hacia la pelota</translation>
    </message>
    <message>
        <source>Computer Speed %1-%2     default %3</source>
        <translation>Vel. máquina %1-%2        inicial %3</translation>
    </message>
    <message>
        <source>how fast the computer runs: %1 slowest, %2 fastest</source>
        <translation>lo rápido que corre la máquina: %1 lenta, %2 rápida</translation>
    </message>
    <message>
        <source>Ball Speed %1-%2        default %3</source>
        <translation>Vel. pelota %1-%2        inicial %3</translation>
    </message>
    <message>
        <source>how fast the ball flies: %1 slowest, %2 fastest</source>
        <translation>lo rápido que vuela la pelota: %1 lenta, %2 rápida</translation>
    </message>
    <message>
        <source>Move the red player with the four arrow keys. You cannot climb higher than about halfway
up the wall, nor come too close to the front wall. Red serves first and blue must return
the ball. The winner of each point serves the next one and the other colour returns it.
Points go on like this until one side has %1.</source>
        <translation>Mueva al jugador rojo con las cuatro flechas. No puede subir más allá de media pared ni
acercarse demasiado al frontis. El rojo saca primero y el azul debe devolver la pelota.
Quien gana un tanto saca el siguiente y el otro color lo devuelve. Se sigue así hasta
que un lado llega a %1.</translation>
    </message>
    <message>
        <source>When the ball comes back off the wall, catch it between your waist and about half a man&apos;s
height above your head. The return throw goes down at a random angle towards the lower
pad, unless you press the space bar as you catch the ball: then the throw goes up. Time
the space bar for the moment your player blinks darker and turns back to his own colour.</source>
        <translation>Cuando la pelota vuelve del frontis, recójala entre la cintura y media altura de hombre
por encima de la cabeza. El lanzamiento baja en un ángulo al azar hacia la chapa de abajo,
salvo si pulsa la barra espaciadora al recoger la pelota: entonces sube. Pulse la barra
justo cuando su jugador se oscurece y vuelve a su color.</translation>
    </message>
    <message>
        <source>A point ends when the ball gets past the player who had to catch it, or hits the pad or
the screen. The object: catch the ball on your turn and bounce it over or under the
computer player without hitting the screen, the pad or the wood.</source>
        <translation>Un tanto termina cuando la pelota pasa al jugador que debía recogerla, o va a la red o a
la chapa. El objetivo: recoger la pelota en su turno y lanzarla por encima o por debajo
del jugador de la máquina sin tocar la red, la chapa ni la madera.</translation>
    </message>
    <message>
        <source>Enjoy the game, and good luck!
Send a donation with the DONATE button.
Write to us: fronton@example.org</source>
        <translation>¡Disfrute del partido y buena suerte!
Haga un donativo con el botón DONAR.
Escríbanos: fronton@example.org</translation>
    </message>
    <message>
        <source>Autoplay Y lets the computer play
for you, or helps you to the ball.
Press End to quit the game.</source>
        <translation>Auto Y deja que la máquina juegue
por usted o le acerque a la pelota.
Pulse Fin para salir del juego.</translation>
    </message>
    <message>
        <source>Click the Instructions button again to hide this page, then press Escape to begin or resume.</source>
        <translation>Pulse otra vez el botón Reglas para ocultar esta página y Esc para empezar o reanudar.</translation>
    </message>
    <message>
        <source>You are the red player, number 1. Catch the ball and throw it back
at the front wall so that the computer&apos;s blue player, number 2,
misses it, hits the screen or hits the red pad. The first to %1 points wins.</source>
        <translation>Usted es el rojo, el número 1. Recoja la pelota y lánzela contra el
frontis para que el jugador azul de la máquina, el 2, no la alcance,
la mande a la red o dé en la chapa roja. Gana quien llegue a %1 tantos.</translation>
    </message>
    <message>
        <source>F2 in a timeout: a friend plays blue with the keys at W A S D&apos;s places and Left Shift; F2 again
waits for a friend on another computer; once more gives blue back. F3: records. F4: the keys.</source>
        <translation>F2 en un tiempo muerto: un amigo juega con el azul con las teclas en el lugar de W A S D y
Mayús izquierda; F2 otra vez: amigo en otro ordenador, luego vuelve. F3: historial. F4: teclas.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Announcer Says:</source>
        <translation>El cantor dice:</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>DONATE</source>
        <translation>DONAR</translation>
    </message>
    <message>
        <source>Autoplay:</source>
        <translation>Auto:</translation>
    </message>
    <message>
        <source>Talking and Music Y/N:</source>
        <translation>Voz y música (Y/N):</translation>
    </message>
    <message>
        <source>Player Speed %1-%2:</source>
        <translation>Vel. jugador %1-%2:</translation>
    </message>
    <message>
        <source>Computer Speed %1-%2:</source>
        <translation>Vel. máquina %1-%2:</translation>
    </message>
    <message>
        <source>(ESC) Timeout</source>
        <translation>(ESC) Pausa</translation>
    </message>
    <message>
        <source>Ball Speed %1-%2:</source>
        <translation>Vel. pelota %1-%2:</translation>
    </message>
    <message>
        <source>Computer Score:</source>
        <translation>Máquina:</translation>
    </message>
    <message>
        <source>Player 1 Score:</source>
        <translation>Jugador 1:</translation>
    </message>
    <message>
        <source>(ESC) Resume</source>
        <translation>(ESC) Reanudar</translation>
    </message>
    <message>
        <source>Player 2 Score:</source>
        <translation>Jugador 2:</translation>
    </message>
</context>
</TS>
