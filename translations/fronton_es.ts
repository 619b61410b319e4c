<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>Falta - </translation>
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
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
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
        <source>Player Speed 150-250:</source>
        <translation>Vel. jugador 150-250:</translation>
    </message>
    <message>
        <source>Computer Speed 10-30:</source>
        <translation>Vel. máquina 10-30:</translation>
    </message>
    <message>
        <source>(ESC) Timeout</source>
        <translation>(ESC) Pausa</translation>
    </message>
    <message>
        <source>Ball Speed 50-200:</source>
        <translation>Vel. pelota 50-200:</translation>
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
</context>
</TS>
