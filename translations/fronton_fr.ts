<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Accessible</name>
    <message>
        <source>What the announcer says after a point</source>
        <translation>Ce que le speaker annonce après chaque point</translation>
    </message>
    <message>
        <source>Autoplay, Y or N</source>
        <translation>Jeu automatique, Y ou N</translation>
    </message>
    <message>
        <source>Y: the computer moves player 1. Taken into play when the game resumes.</source>
        <translation>Y&#x202f;: l&apos;ordinateur déplace le joueur 1. Prise en compte à la reprise du jeu.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Shows or hides the rules of the game</source>
        <translation>Affiche ou cache les règles du jeu</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donner</translation>
    </message>
    <message>
        <source>Opens the donation page in the web browser</source>
        <translation>Ouvre la page des dons dans le navigateur</translation>
    </message>
    <message>
        <source>Talking and music, Y or N</source>
        <translation>Voix et musique, Y ou N</translation>
    </message>
    <message>
        <source>Y: the announcer speaks and music plays. Taken into play when the game resumes.</source>
        <translation>Y&#x202f;: le speaker parle et la musique joue. Prise en compte à la reprise du jeu.</translation>
    </message>
    <message>
        <source>Player speed, %1 to %2</source>
        <translation>Vitesse du joueur, de %1 à %2</translation>
    </message>
    <message>
        <source>How fast player 1 moves. Taken into play when the game resumes.</source>
        <translation>La vitesse du joueur 1. Prise en compte à la reprise du jeu.</translation>
    </message>
    <message>
        <source>Computer speed, %1 to %2</source>
        <translation>Vitesse de l&apos;ordinateur, de %1 à %2</translation>
    </message>
    <message>
        <source>How fast the computer&apos;s player moves. Taken into play when the game resumes.</source>
        <translation>La vitesse du joueur de l&apos;ordinateur. Prise en compte à la reprise du jeu.</translation>
    </message>
    <message>
        <source>Ball speed, %1 to %2</source>
        <translation>Vitesse de la pelote, de %1 à %2</translation>
    </message>
    <message>
        <source>How fast the ball flies. Taken into play when the game resumes.</source>
        <translation>La vitesse de la pelote. Prise en compte à la reprise du jeu.</translation>
    </message>
    <message>
        <source>Computer catching</source>
        <translation>L&apos;ordinateur attrape</translation>
    </message>
    <message>
        <source>Shows while the computer&apos;s player holds the ball</source>
        <translation>Visible quand le joueur de l&apos;ordinateur tient la pelote</translation>
    </message>
    <message>
        <source>Player 1 catching</source>
        <translation>Le joueur 1 attrape</translation>
    </message>
    <message>
        <source>Shows while player 1 holds the ball</source>
        <translation>Visible quand le joueur 1 tient la pelote</translation>
    </message>
    <message>
        <source>Computer&apos;s player</source>
        <translation>Joueur de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>The computer&apos;s player on the court</source>
        <translation>Le joueur de l&apos;ordinateur sur le fronton</translation>
    </message>
    <message>
        <source>The computer&apos;s points</source>
        <translation>Les points de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Player 1&apos;s points</source>
        <translation>Les points du joueur 1</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Your player. Arrow keys move, Space throws up, Escape pauses or resumes, End quits.</source>
        <translation>Votre joueur. Les flèches le déplacent, Espace lance vers le haut, Échap met en pause ou reprend, Fin quitte.</translation>
    </message>
    <message>
        <source>Rules of the game</source>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>The rules of jai alai and the game&apos;s keys</source>
        <translation>Les règles de la cesta punta et les touches du jeu</translation>
    </message>
    <message>
        <source>Escape or a click pauses or resumes the game</source>
        <translation>Échap ou un clic met le jeu en pause ou le reprend</translation>
    </message>
    <message>
        <source>Computer score</source>
        <translation>Score de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Player 1 score</source>
        <translation>Score du joueur 1</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Pelote</translation>
    </message>
    <message>
        <source>The ball on the court</source>
        <translation>La pelote sur le fronton</translation>
    </message>
    <message>
        <source>Player 1 score: %1</source>
        <translation>Score du joueur 1&#x202f;: %1</translation>
    </message>
    <message>
        <source>Computer score: %1</source>
        <translation>Score de l&apos;ordinateur&#x202f;: %1</translation>
    </message>
    <message>
        <source>Player 2 score: %1</source>
        <translation>Score du joueur 2&#x202f;: %1</translation>
    </message>
    <message>
        <source>Player 2 score</source>
        <translation>Score du joueur 2</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Player 2 catching</source>
        <translation>Le joueur 2 attrape</translation>
    </message>
    <message>
        <source>Your match records. F3 shows or hides them</source>
        <translation>Votre historique des parties. F3 l&apos;affiche ou le masque</translation>
    </message>
    <message>
        <source>Match records</source>
        <translation>Historique des parties</translation>
    </message>
    <message>
        <source>Player 2&apos;s points</source>
        <translation>Les points du joueur 2</translation>
    </message>
    <message>
        <source>Player 2 on the court. The keys at W A S D&apos;s places move (Z Q S D on a French keyboard), Left Shift throws up.</source>
        <translation>Le joueur 2 sur le fronton. Z Q S D le déplacent (W A S D en QWERTY), Maj gauche lance vers le haut.</translation>
    </message>
    <message>
        <source>Shows while player 2 holds the ball</source>
        <translation>Visible quand le joueur 2 tient la pelote</translation>
    </message>
</context>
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
    <message>
        <source>Point for Player 2</source>
        <translation>Point au joueur 2</translation>
    </message>
    <message>
        <source>Winner - Player 2</source>
        <translation>Le joueur 2 gagne</translation>
    </message>
    <message>
        <source>NOW IT&apos;S POSSIBLE GAME<byte value="xd"/>
POINT FOR PLAYER 2</source>
        <translation>POINT DE MATCH POSSIBLE<byte value="xd"/>
POUR LE JOUEUR 2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;fronton --help&apos;.</source>
        <translation>Essayez «&#x202f;fronton --help&#x202f;».</translation>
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
        <source>Starts in full screen; F11 switches back to the window.</source>
        <translation>Démarre en plein écran ; F11 revient à la fenêtre.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>F3 shows your match records, and hides them.</source>
        <translation>F3 affiche l&apos;historique de vos parties et le masque.</translation>
    </message>
    <message>
        <source>F2 in a timeout: a friend plays blue with the keys at W A S D&apos;s places (Z Q S D on a French keyboard), Left Shift throws up.</source>
        <translation>F2 pendant un temps mort&#x202f;: un ami joue le bleu avec les touches à la place de W A S D sur un clavier américain (Z Q S D sur un clavier français), Maj gauche lance vers le haut.</translation>
    </message>
</context>
<context>
    <name>Court</name>
    <message>
        <source>A jai alai game</source>
        <translation>Un jeu de cesta punta</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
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
    <name>QuitPrompt</name>
    <message>
        <source>Want to Quit Y/N</source>
        <translation>Voulez-vous quitter&#x202f;? (Y/N)</translation>
    </message>
    <message>
        <source>Exit The Game</source>
        <translation>Quitter le jeu</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>Match records</source>
        <translation>Historique des parties</translation>
    </message>
    <message>
        <source>No finished match yet.</source>
        <translation>Aucune partie terminée pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Against the computer:</source>
        <translation>Contre l&apos;ordinateur :</translation>
    </message>
    <message>
        <source>Computer speed %1: %2 played, %3 won, %4 lost</source>
        <translation>Vitesse de l&apos;ordinateur %1 : %2 jouées, %3 gagnées, %4 perdues</translation>
    </message>
    <message>
        <source>Best win: by %1 points</source>
        <translation>Meilleure victoire : de %1 points</translation>
    </message>
    <message>
        <source>Wins in a row: %1 now, %2 at most</source>
        <translation>Victoires d&apos;affilée : %1 en cours, %2 au plus</translation>
    </message>
    <message>
        <source>Two players: red won %1, blue won %2</source>
        <translation>Deux joueurs : rouge a gagné %1, bleu a gagné %2</translation>
    </message>
    <message>
        <source>Longest rally: %1 throws</source>
        <translation>Plus long échange : %1 lancers</translation>
    </message>
    <message>
        <source>Press F3 for more records.</source>
        <translation>Appuyez sur F3 pour voir la suite de l&apos;historique.</translation>
    </message>
    <message>
        <source>Press F3 again to hide the records.</source>
        <translation>Appuyez de nouveau sur F3 pour masquer l&apos;historique.</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Made by the Frontón team</source>
        <translation>Réalisé par l&apos;équipe Frontón</translation>
    </message>
    <message>
        <source>Change the settings in a timeout: press Escape, type the new values
into the boxes at the top right, then press Escape again to resume.</source>
        <translation>Changez les réglages pendant un temps mort : appuyez sur Échap,
tapez les valeurs dans les cases en haut à droite, puis sur Échap.</translation>
    </message>
    <message>
        <source>Talking and Music Y/N    default Y</source>
        <translation>Voix et musique Y/N      défaut : Y</translation>
    </message>
    <message>
        <source>Y: the announcer talks and music plays</source>
        <translation>Y : le speaker parle et la musique joue</translation>
    </message>
    <message>
        <source>Player Speed %1-%2     default %3</source>
        <translation>Vit. joueur %1-%2      défaut : %3</translation>
    </message>
    <message>
        <source>how fast you move towards the ball</source>
        <translation>votre vitesse vers la pelote</translation>
    </message>
    <message>
        <source>Computer Speed %1-%2     default %3</source>
        <translation>Vit. ordi %1-%2          défaut : %3</translation>
    </message>
    <message>
        <source>how fast the computer runs: %1 slowest, %2 fastest</source>
        <translation>vitesse de l&apos;ordinateur : %1 lent, %2 rapide</translation>
    </message>
    <message>
        <source>Ball Speed %1-%2        default %3</source>
        <translation>Vit. pelote %1-%2       défaut : %3</translation>
    </message>
    <message>
        <source>how fast the ball flies: %1 slowest, %2 fastest</source>
        <translation>vitesse de la pelote : %1 lente, %2 rapide</translation>
    </message>
    <message>
        <source>Move the red player with the four arrow keys. You cannot climb higher than about halfway
up the wall, nor come too close to the front wall. Red serves first and blue must return
the ball. The winner of each point serves the next one and the other colour returns it.
Points go on like this until one side has %1.</source>
        <translation>Déplacez le joueur rouge avec les quatre flèches. Vous ne pouvez pas monter plus haut que
la moitié du mur, ni trop vous approcher du fronton. Le rouge sert en premier et le bleu
renvoie la pelote. Le gagnant de chaque point sert le suivant et l&apos;autre couleur renvoie.
On continue ainsi jusqu&apos;à ce qu&apos;un camp ait %1 points.</translation>
    </message>
    <message>
        <source>When the ball comes back off the wall, catch it between your waist and about half a man&apos;s
height above your head. The return throw goes down at a random angle towards the lower
pad, unless you press the space bar as you catch the ball: then the throw goes up. Time
the space bar for the moment your player blinks darker and turns back to his own colour.</source>
        <translation>Quand la pelote revient du fronton, attrapez-la entre la taille et une demi-hauteur
d&apos;homme au-dessus de la tête. La relance part vers le bas de la bande rouge, au hasard,
sauf si vous appuyez sur la barre d&apos;espace en attrapant la pelote : elle part alors vers
le haut. Appuyez au moment où votre joueur s&apos;assombrit puis reprend sa couleur.</translation>
    </message>
    <message>
        <source>A point ends when the ball gets past the player who had to catch it, or hits the pad or
the screen. The object: catch the ball on your turn and bounce it over or under the
computer player without hitting the screen, the pad or the wood.</source>
        <translation>Un point se termine quand la pelote passe le joueur qui devait l&apos;attraper, ou touche la
bande rouge ou le filet. Le but : attraper la pelote à votre tour et la faire passer
au-dessus ou en dessous de l&apos;ordinateur sans toucher le filet, la bande rouge ni le bois.</translation>
    </message>
    <message>
        <source>Enjoy the game, and good luck!
Send a donation with the DONATE button.
Write to us: fronton@example.org</source>
        <translation>Bon match, et bonne chance !
Faites un don avec le bouton DONNER.
Écrivez-nous : fronton@example.org</translation>
    </message>
    <message>
        <source>Autoplay Y lets the computer play
for you, or helps you to the ball.
Press End to quit the game.</source>
        <translation>Auto Y laisse l&apos;ordinateur jouer
pour vous ou vous mène à la pelote.
Fin pour quitter le jeu.</translation>
    </message>
    <message>
        <source>Click the Instructions button again to hide this page, then press Escape to begin or resume.</source>
        <translation>Cliquez à nouveau sur Règles pour cacher cette page, puis appuyez sur Échap pour jouer.</translation>
    </message>
    <message>
        <source>You are the red player, number 1. Catch the ball and throw it back
at the front wall so that the computer&apos;s blue player, number 2,
misses it, hits the screen or hits the red pad. The first to %1 points wins.</source>
        <translation>Vous êtes le rouge, numéro 1 : attrapez la pelote et relancez-la
contre le fronton pour que le bleu de l&apos;ordinateur, le 2, la manque,
l&apos;envoie dans le filet ou touche la bande rouge. Le premier à %1 points gagne.</translation>
    </message>
    <message>
        <source>F2 in a timeout: a friend plays blue with the keys at W A S D&apos;s places and Left Shift; F2
again gives blue back to the computer. F3 shows your match records, and hides them.</source>
        <translation>F2 pendant un temps mort&#x202f;: un ami joue le bleu avec Z Q S D (W A S D en QWERTY) et Maj
gauche&#x202f;; F2 à nouveau rend le bleu à l&apos;ordinateur. F3 affiche et masque l&apos;historique.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Announcer Says:</source>
        <translation>Le speaker annonce&#x202f;:</translation>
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
        <translation>Auto&#x202f;:</translation>
    </message>
    <message>
        <source>Talking and Music Y/N:</source>
        <translation>Voix et musique (Y/N)&#x202f;:</translation>
    </message>
    <message>
        <source>Player Speed %1-%2:</source>
        <translation>Vit. joueur %1-%2&#x202f;:</translation>
    </message>
    <message>
        <source>Computer Speed %1-%2:</source>
        <translation>Vit. ordi %1-%2&#x202f;:</translation>
    </message>
    <message>
        <source>(ESC) Timeout</source>
        <translation>(Échap) Pause</translation>
    </message>
    <message>
        <source>Ball Speed %1-%2:</source>
        <translation>Vit. pelote %1-%2&#x202f;:</translation>
    </message>
    <message>
        <source>Computer Score:</source>
        <translation>Ordinateur&#x202f;:</translation>
    </message>
    <message>
        <source>Player 1 Score:</source>
        <translation>Joueur 1&#x202f;:</translation>
    </message>
    <message>
        <source>(ESC) Resume</source>
        <translation>(Échap) Reprise</translation>
    </message>
    <message>
        <source>Player 2 Score:</source>
        <translation>Joueur 2&#x202f;:</translation>
    </message>
</context>
</TS>
