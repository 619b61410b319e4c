<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Announcer</name>
    <message>
        <source>Hit Screen - </source>
        <translation>Dans le filet - </translation>
    </message>
    <message>
        <source>Hit Wood - </source>
        <translation>Dans le bois - </translation>
    </message>
    <message>
        <source>Carom Scores - </source>
        <translation>Carambole - </translation>
    </message>
    <message>
        <source>Hit Pad - </source>
        <translation>Faute - </translation>
    </message>
    <message>
        <source>Missed Ball --- </source>
        <translation>Pelote ratée --- </translation>
    </message>
    <message>
        <source>Point for Computer</source>
        <translation>Point à l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Point for Player 1</source>
        <translation>Point au joueur 1</translation>
    </message>
    <message>
        <source>Winner - Player 1</source>
        <translation>Le joueur 1 gagne</translation>
    </message>
    <message>
        <source>Winner - Computer</source>
        <translation>L&apos;ordinateur gagne</translation>
    </message>
    <message>
        <source>THIS WILL BE PARTIDO GAME POINT</source>
        <translation>CE POINT DÉCIDE DU MATCH</translation>
    </message>
    <message>
        <source>NOW IT&apos;S POSSIBLE GAME<byte value="xd"/>
POINT FOR PLAYER 1</source>
        <translation>POINT DE MATCH POSSIBLE<byte value="xd"/>
POUR LE JOUEUR 1</translation>
    </message>
    <message>
        <source>NOW IT&apos;S POSSIBLE GAME<byte value="xd"/>
POINT FOR COMPUTER</source>
        <translation>POINT DE MATCH POSSIBLE<byte value="xd"/>
POUR L&apos;ORDINATEUR</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;fronton --help&apos;.</source>
        <translation>Essayez « fronton --help ».</translation>
    </message>
    <message>
        <source>Jai-alai against the computer. Arrow keys move, Space throws up, Escape pauses and resumes, End quits.</source>
        <translation>Cesta punta contre l&apos;ordinateur. Les flèches déplacent le joueur, Espace lance vers le haut, Échap met en pause et reprend, Fin quitte.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
</context>
<context>
    <name>QuitPrompt</name>
    <message>
        <source>Want to Quit Y/N</source>
        <translation>Voulez-vous quitter ? (Y/N)</translation>
    </message>
    <message>
        <source>Exit The Game</source>
        <translation>Quitter le jeu</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Announcer Says:</source>
        <translation>Le speaker annonce :</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>DONATE</source>
        <translation>DONNER</translation>
    </message>
    <message>
        <source>Autoplay:</source>
        <translation>Auto :</translation>
    </message>
    <message>
        <source>Talking and Music Y/N:</source>
        <translation>Voix et musique (Y/N) :</translation>
    </message>
    <message>
        <source>Player Speed 150-250:</source>
        <translation>Vit. joueur 150-250 :</translation>
    </message>
    <message>
        <source>Computer Speed 10-30:</source>
        <translation>Vit. ordi 10-30 :</translation>
    </message>
    <message>
        <source>(ESC) Timeout</source>
        <translation>(Échap) Pause</translation>
    </message>
    <message>
        <source>Ball Speed 50-200:</source>
        <translation>Vit. pelote 50-200 :</translation>
    </message>
    <message>
        <source>Computer Score:</source>
        <translation>Ordinateur :</translation>
    </message>
    <message>
        <source>Player 1 Score:</source>
        <translation>Joueur 1 :</translation>
    </message>
    <message>
        <source>(ESC) Resume</source>
        <translation>(Échap) Reprise</translation>
    </message>
</context>
</TS>
