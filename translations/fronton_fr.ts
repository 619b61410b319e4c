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
    <message>
        <source>&apos;%1&apos; is no port number</source>
        <translation>« %1 » n’est pas un numéro de port</translation>
    </message>
    <message>
        <source>Waits for a friend on another computer to join, on the UDP port PORT (%1 when --host is given alone); prints where to join and the join code.</source>
        <translation>Attend qu’un ami sur un autre ordinateur se joigne, sur le port UDP PORT (%1 si --host est donné seul) ; affiche où se joindre et le code pour se joindre.</translation>
    </message>
    <message>
        <source>Joins a friend&apos;s game at HOST, on PORT if given; your arrow keys and Space play blue there.</source>
        <translation>Rejoint la partie d’un ami sur HOST, sur le port PORT s’il est donné ; vos flèches et la barre d’espace y jouent le bleu.</translation>
    </message>
    <message>
        <source>The join code for --join, instead of typing it.</source>
        <translation>Le code pour se joindre de --join, au lieu de le taper.</translation>
    </message>
    <message>
        <source>--host and --join do not go together</source>
        <translation>--host et --join ne vont pas ensemble</translation>
    </message>
    <message>
        <source>F4 in a timeout shows each side&apos;s keys, and lets you change them.</source>
        <translation>F4 pendant un temps mort affiche les touches de chaque côté, et permet de les changer.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>No pad is plugged in.</source>
        <translation>Aucune manette n&apos;est branchée.</translation>
    </message>
    <message>
        <source>pad %1 helps red</source>
        <translation>la manette %1 aide le rouge</translation>
    </message>
    <message>
        <source>pad %1 plays red</source>
        <translation>la manette %1 joue le rouge</translation>
    </message>
    <message>
        <source>pad %1 plays blue</source>
        <translation>la manette %1 joue le bleu</translation>
    </message>
    <message>
        <source>Pads: alone, every pad plays red; with a friend on blue, %1.</source>
        <translation>Manettes&#x202f;: seul, chaque manette joue le rouge&#x202f;; avec un ami au bleu, %1.</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <translation>Flèche haut</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Maj gauche</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Maj droite</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ctrl gauche</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Ctrl droite</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt gauche</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt droite</translation>
    </message>
    <message>
        <source>Left Super</source>
        <translation>Super gauche</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>Super droite</translation>
    </message>
    <message>
        <source>Player 1 (red)</source>
        <translation>Joueur 1 (rouge)</translation>
    </message>
    <message>
        <source>Player 2 (blue)</source>
        <translation>Joueur 2 (bleu)</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Next throw up</source>
        <translation>Prochain lancer en haut</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Choose an action, then press its new key. Escape or F4 closes this page.</source>
        <translation>Choisissez une action, puis appuyez sur sa nouvelle touche. Échap ou F4 ferme cette page.</translation>
    </message>
    <message>
        <source>Swap the pads&apos; sides</source>
        <translation>Échanger les côtés des manettes</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Puts both sides&apos; keys back as they were at first.</source>
        <translation>Remet les touches des deux côtés comme au départ.</translation>
    </message>
    <message>
        <source>Both sides have their first keys again.</source>
        <translation>Les deux côtés ont de nouveau leurs touches de départ.</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>Press the new key for %1: %2. Escape keeps the old one.</source>
        <translation>Appuyez sur la nouvelle touche pour %1&#x202f;: %2. Échap garde l&apos;ancienne.</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <translation>Rien n&apos;a changé.</translation>
    </message>
    <message>
        <source>Refused: Escape, End and the F keys keep their own meaning.</source>
        <translation>Refusée&#x202f;: Échap, Fin et les touches F gardent leur rôle.</translation>
    </message>
    <message>
        <source>Refused: %1 has that key for %2.</source>
        <translation>Refusée&#x202f;: %1 a cette touche pour %2.</translation>
    </message>
    <message>
        <source>Refused: that key cannot be used.</source>
        <translation>Refusée&#x202f;: cette touche ne peut pas servir.</translation>
    </message>
    <message>
        <source>%1: %2 is now %3.</source>
        <translation>%1&#x202f;: %2 est maintenant %3.</translation>
    </message>
    <message>
        <source>press a key</source>
        <translation>appuyez sur une touche</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2&#x202f;: %3</translation>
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
    <name>Join</name>
    <message>
        <source>F5 in a timeout: join a friend&apos;s game on another computer.</source>
        <translation>F5 pendant un temps mort : rejoindre la partie d’un ami sur un autre ordinateur.</translation>
    </message>
    <message>
        <source>Join a friend&apos;s game</source>
        <translation>Rejoindre la partie d’un ami</translation>
    </message>
    <message>
        <source>Games on your network:</source>
        <translation>Parties sur votre réseau :</translation>
    </message>
    <message>
        <source>Games on your network</source>
        <translation>Parties sur votre réseau</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Your friend&apos;s address, as HOST or HOST:PORT</source>
        <translation>L’adresse de votre ami, sous la forme HOST ou HOST:PORT</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Code pour se joindre</translation>
    </message>
    <message>
        <source>The code your friend&apos;s screen shows; left empty, it is asked for later</source>
        <translation>Le code affiché sur l’écran de votre ami ; laissé vide, il sera demandé plus tard</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Address (HOST or HOST:PORT):</source>
        <translation>Adresse (HOST ou HOST:PORT) :</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Code pour se joindre :</translation>
    </message>
    <message>
        <source>This computer cannot listen for games on its network.</source>
        <translation>Cet ordinateur ne peut pas chercher de parties sur son réseau.</translation>
    </message>
    <message>
        <source>Looking for games on your network…</source>
        <translation>Recherche de parties sur votre réseau…</translation>
    </message>
    <message>
        <source>The port after the colon is a number from 1 to 65535.</source>
        <translation>Le port après les deux-points est un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <source>Type your friend&apos;s address, or pick a game found on your network.</source>
        <translation>Tapez l’adresse de votre ami, ou choisissez une partie trouvée sur votre réseau.</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>The link to the host went quiet.</source>
        <translation>La liaison avec l’hôte s’est tue.</translation>
    </message>
    <message>
        <source>The host cannot be reached.</source>
        <translation>L’hôte est injoignable.</translation>
    </message>
    <message>
        <source>The host&apos;s address cannot be found.</source>
        <translation>L’adresse de l’hôte est introuvable.</translation>
    </message>
    <message>
        <source>Joining your friend&apos;s game…</source>
        <translation>Vous rejoignez la partie de votre ami…</translation>
    </message>
    <message>
        <source>The host refused: wrong join code.</source>
        <translation>L’hôte refuse : mauvais code pour se joindre.</translation>
    </message>
    <message>
        <source>The host refused: another version of the game.</source>
        <translation>L’hôte refuse : une autre version du jeu.</translation>
    </message>
    <message>
        <source>The host refused: other rules.</source>
        <translation>L’hôte refuse : d’autres règles.</translation>
    </message>
    <message>
        <source>The host refused: a friend plays already.</source>
        <translation>L’hôte refuse : un ami joue déjà.</translation>
    </message>
    <message>
        <source>The join code your friend&apos;s screen shows:</source>
        <translation>Le code pour se joindre affiché sur l’écran de votre ami :</translation>
    </message>
    <message>
        <source>Play a friend</source>
        <translation>Jouer contre un ami</translation>
    </message>
    <message>
        <source>Joining was cancelled.</source>
        <translation>La connexion a été annulée.</translation>
    </message>
    <message>
        <source>The host sent what this game cannot read.</source>
        <translation>L’hôte a envoyé ce que ce jeu ne peut pas lire.</translation>
    </message>
    <message>
        <source>The host&apos;s game has ended.</source>
        <translation>La partie de l’hôte est terminée.</translation>
    </message>
    <message>
        <source>The two games no longer agree: the match was left.</source>
        <translation>Les deux jeux ne concordent plus : le match a été quitté.</translation>
    </message>
    <message>
        <source>Leave your friend&apos;s match? Y/N</source>
        <translation>Quitter le match de votre ami ? Y/N</translation>
    </message>
    <message>
        <source>You left the match.</source>
        <translation>Vous avez quitté le match.</translation>
    </message>
    <message>
        <source>Waiting for a friend on another computer. Join at:</source>
        <translation>En attente d’un ami sur un autre ordinateur. Rejoindre sur :</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Code pour se joindre : %1</translation>
    </message>
    <message>
        <source>F2 or Escape stops waiting.</source>
        <translation>F2 ou Échap arrête l’attente.</translation>
    </message>
    <message>
        <source>Your friend left the match.</source>
        <translation>Votre ami a quitté le match.</translation>
    </message>
    <message>
        <source>Your friend joined and plays blue. Escape resumes.</source>
        <translation>Votre ami a rejoint la partie et joue le bleu. Échap reprend.</translation>
    </message>
    <message>
        <source>The link to your friend went quiet: blue is the computer&apos;s again.</source>
        <translation>La liaison avec votre ami s’est tue : le bleu est de nouveau à l’ordinateur.</translation>
    </message>
    <message>
        <source>F2 again in a timeout: wait for a friend on another computer, as --host does.</source>
        <translation>F2 à nouveau pendant un temps mort&#x202f;: comme --host, attendre un ami sur un autre ordinateur.</translation>
    </message>
    <message>
        <source>Cannot wait for a friend: the port %1 cannot be opened.</source>
        <translation>Impossible d’attendre un ami&#x202f;: le port %1 ne peut pas être ouvert.</translation>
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
    <message>
        <source>Friends on other computers: %1 played, %2 won, %3 lost</source>
        <translation>Amis sur d&apos;autres ordinateurs&#x202f;: %1 jouées, %2 gagnées, %3 perdues</translation>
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
        <source>F2 in a timeout: a friend plays blue with the keys at W A S D&apos;s places and Left Shift; F2 again
waits for a friend on another computer; once more gives blue back. F3: records. F4: the keys.</source>
        <translation>F2 pendant un temps mort&#x202f;: un ami joue le bleu avec Z Q S D (W A S D en QWERTY) et Maj
gauche&#x202f;; F2 à nouveau&#x202f;: un ami à distance, puis l&apos;ordinateur. F3&#x202f;: historique. F4&#x202f;: touches.</translation>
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
