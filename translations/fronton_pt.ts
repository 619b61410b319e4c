<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Accessible</name>
    <message>
        <source>What the announcer says after a point</source>
        <translation>O que o locutor diz depois de um ponto</translation>
    </message>
    <message>
        <source>Autoplay, Y or N</source>
        <translation>Jogo automático, Y ou N</translation>
    </message>
    <message>
        <source>Y: the computer moves player 1. Taken into play when the game resumes.</source>
        <translation>Y: o computador move o jogador 1. Aplicado quando o jogo é retomado.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>Shows or hides the rules of the game</source>
        <translation>Mostra ou oculta as regras do jogo</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Doar</translation>
    </message>
    <message>
        <source>Opens the donation page in the web browser</source>
        <translation>Abre a página de doações no navegador</translation>
    </message>
    <message>
        <source>Talking and music, Y or N</source>
        <translation>Voz e música, Y ou N</translation>
    </message>
    <message>
        <source>Y: the announcer speaks and music plays. Taken into play when the game resumes.</source>
        <translation>Y: o locutor fala e a música toca. Aplicado quando o jogo é retomado.</translation>
    </message>
    <message>
        <source>Player speed, %1 to %2</source>
        <translation>Velocidade do jogador, de %1 a %2</translation>
    </message>
    <message>
        <source>How fast player 1 moves. Taken into play when the game resumes.</source>
        <translation>A rapidez com que o jogador 1 se move. Aplicado quando o jogo é retomado.</translation>
    </message>
    <message>
        <source>Computer speed, %1 to %2</source>
        <translation>Velocidade do computador, de %1 a %2</translation>
    </message>
    <message>
        <source>How fast the computer&apos;s player moves. Taken into play when the game resumes.</source>
        <translation>A rapidez com que o jogador do computador se move. Aplicado quando o jogo é retomado.</translation>
    </message>
    <message>
        <source>Ball speed, %1 to %2</source>
        <translation>Velocidade da bola, de %1 a %2</translation>
    </message>
    <message>
        <source>How fast the ball flies. Taken into play when the game resumes.</source>
        <translation>A rapidez com que a bola voa. Aplicado quando o jogo é retomado.</translation>
    </message>
    <message>
        <source>Computer catching</source>
        <translation>O computador apanha a bola</translation>
    </message>
    <message>
        <source>Shows while the computer&apos;s player holds the ball</source>
        <translation>Aparece enquanto o jogador do computador tem a bola</translation>
    </message>
    <message>
        <source>Player 1 catching</source>
        <translation>O jogador 1 apanha a bola</translation>
    </message>
    <message>
        <source>Shows while player 1 holds the ball</source>
        <translation>Aparece enquanto o jogador 1 tem a bola</translation>
    </message>
    <message>
        <source>Computer&apos;s player</source>
        <translation>Jogador do computador</translation>
    </message>
    <message>
        <source>The computer&apos;s player on the court</source>
        <translation>O jogador do computador no campo</translation>
    </message>
    <message>
        <source>The computer&apos;s points</source>
        <translation>Os pontos do computador</translation>
    </message>
    <message>
        <source>Player 1&apos;s points</source>
        <translation>Os pontos do jogador 1</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Your player. Arrow keys move, Space throws up, Escape pauses or resumes, End quits.</source>
        <translation>O seu jogador. As setas movem o jogador, Espaço lança para cima, Esc pausa ou retoma, End sai.</translation>
    </message>
    <message>
        <source>Rules of the game</source>
        <translation>Regras do jogo</translation>
    </message>
    <message>
        <source>The rules of jai alai and the game&apos;s keys</source>
        <translation>As regras da pelota basca e as teclas do jogo</translation>
    </message>
    <message>
        <source>Escape or a click pauses or resumes the game</source>
        <translation>Esc ou um clique pausa ou retoma o jogo</translation>
    </message>
    <message>
        <source>Computer score</source>
        <translation>Pontuação do computador</translation>
    </message>
    <message>
        <source>Player 1 score</source>
        <translation>Pontuação do jogador 1</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Bola</translation>
    </message>
    <message>
        <source>The ball on the court</source>
        <translation>A bola no campo</translation>
    </message>
    <message>
        <source>Player 1 score: %1</source>
        <translation>Pontuação do jogador 1: %1</translation>
    </message>
    <message>
        <source>Computer score: %1</source>
        <translation>Pontuação do computador: %1</translation>
    </message>
    <message>
        <source>Player 2 score: %1</source>
        <translation>Pontuação do jogador 2: %1</translation>
    </message>
    <message>
        <source>Player 2 score</source>
        <translation>Pontuação do jogador 2</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jogador 2</translation>
    </message>
    <message>
        <source>Player 2 catching</source>
        <translation>O jogador 2 apanha a bola</translation>
    </message>
    <message>
        <source>Your match records. F3 shows or hides them</source>
        <translation>O seu histórico de partidas. F3 mostra-o ou esconde-o</translation>
    </message>
    <message>
        <source>Match records</source>
        <translation>Histórico de partidas</translation>
    </message>
    <message>
        <source>Player 2&apos;s points</source>
        <translation>Os pontos do jogador 2</translation>
    </message>
    <message>
        <source>Player 2 on the court. The keys at W A S D&apos;s places move (Z Q S D on a French keyboard), Left Shift throws up.</source>
        <translation>O jogador 2 no campo. As teclas no lugar de W A S D movem o jogador (Z Q S D num teclado francês), Shift esquerdo lança para cima.</translation>
    </message>
    <message>
        <source>Shows while player 2 holds the ball</source>
        <translation>Aparece enquanto o jogador 2 tem a bola</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Hit Screen - </source>
        <translation>Na rede - </translation>
    </message>
    <message>
        <source>Hit Wood - </source>
        <translation>Na madeira - </translation>
    </message>
    <message>
        <source>Carom Scores - </source>
        <translation>Carambola - </translation>
    </message>
    <message>
        <source>Hit Pad - </source>
        <translation>Na chapa - </translation>
    </message>
    <message>
        <source>Missed Ball --- </source>
        <translation>Bola perdida --- </translation>
    </message>
    <message>
        <source>Point for Computer</source>
        <translation>Ponto do computador</translation>
    </message>
    <message>
        <source>Point for Player 1</source>
        <translation>Ponto do jogador 1</translation>
    </message>
    <message>
        <source>Winner - Player 1</source>
        <translation>Vence o jogador 1</translation>
    </message>
    <message>
        <source>Winner - Computer</source>
        <translation>Vence o computador</translation>
    </message>
    <message>
        <source>THIS WILL BE PARTIDO GAME POINT</source>
        <translation>ESTE PONTO DECIDE A PARTIDA</translation>
    </message>
    <message>
        <source>NOW IT&apos;S POSSIBLE GAME<byte value="xd"/>
POINT FOR PLAYER 1</source>
        <translation>PODE SER O PONTO DECISIVO<byte value="xd"/>
PARA O JOGADOR 1</translation>
    </message>
    <message>
        <source>NOW IT&apos;S POSSIBLE GAME<byte value="xd"/>
POINT FOR COMPUTER</source>
        <translation>PODE SER O PONTO DECISIVO<byte value="xd"/>
PARA O COMPUTADOR</translation>
    </message>
    <message>
        <source>Point for Player 2</source>
        <translation>Ponto do jogador 2</translation>
    </message>
    <message>
        <source>Winner - Player 2</source>
        <translation>Vence o jogador 2</translation>
    </message>
    <message>
        <source>NOW IT&apos;S POSSIBLE GAME<byte value="xd"/>
POINT FOR PLAYER 2</source>
        <translation>PODE SER O PONTO DECISIVO<byte value="xd"/>
PARA O JOGADOR 2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;fronton --help&apos;.</source>
        <translation>Experimente “fronton --help”.</translation>
    </message>
    <message>
        <source>Jai-alai against the computer. Arrow keys move, Space throws up, Escape pauses and resumes, End quits.</source>
        <translation>Pelota basca contra o computador. As setas movem o jogador, Espaço lança para cima, Esc pausa e retoma, End sai.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado “%1”</translation>
    </message>
    <message>
        <source>Starts in full screen; F11 switches back to the window.</source>
        <translation>Inicia em tela cheia; F11 volta à janela.</translation>
    </message>
    <message>
        <source>F3 shows your match records, and hides them.</source>
        <translation>F3 mostra o histórico das suas partidas e esconde-o.</translation>
    </message>
    <message>
        <source>F2 in a timeout: a friend plays blue with the keys at W A S D&apos;s places (Z Q S D on a French keyboard), Left Shift throws up.</source>
        <translation>F2 num tempo morto: um amigo joga com o azul com as teclas no lugar de W A S D (Z Q S D num teclado francês); Shift esquerdo lança para cima.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no port number</source>
        <translation>«%1» não é um número de porta</translation>
    </message>
    <message>
        <source>Waits for a friend on another computer to join, on the UDP port PORT (%1 when --host is given alone); prints where to join and the join code.</source>
        <translation>Espera que um amigo noutro computador se junte, na porta UDP PORT (%1 se --host for dado sozinho); escreve onde se juntar e o código para se juntar.</translation>
    </message>
    <message>
        <source>Joins a friend&apos;s game at HOST, on PORT if given; your arrow keys and Space play blue there.</source>
        <translation>Junta-se ao jogo de um amigo em HOST, na porta PORT se for dada; as suas setas e a barra de espaço jogam com o azul lá.</translation>
    </message>
    <message>
        <source>The join code for --join, instead of typing it.</source>
        <translation>O código para se juntar de --join, em vez de o escrever.</translation>
    </message>
    <message>
        <source>--host and --join do not go together</source>
        <translation>--host e --join não vão juntos</translation>
    </message>
    <message>
        <source>F4 in a timeout shows each side&apos;s keys, and lets you change them.</source>
        <translation>F4 num tempo morto mostra as teclas de cada lado e deixa mudá-las.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>No pad is plugged in.</source>
        <translation>Nenhum comando está ligado.</translation>
    </message>
    <message>
        <source>pad %1 helps red</source>
        <translation>o comando %1 ajuda o vermelho</translation>
    </message>
    <message>
        <source>pad %1 plays red</source>
        <translation>o comando %1 joga com o vermelho</translation>
    </message>
    <message>
        <source>pad %1 plays blue</source>
        <translation>o comando %1 joga com o azul</translation>
    </message>
    <message>
        <source>Pads: alone, every pad plays red; with a friend on blue, %1.</source>
        <translation>Comandos: sozinho, todos jogam com o vermelho; com um amigo no azul, %1.</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>Seta para a esquerda</translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <translation>Seta para cima</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Seta para a direita</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Seta para baixo</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Shift esquerdo</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Shift direito</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ctrl esquerdo</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Ctrl direito</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt esquerdo</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt direito</translation>
    </message>
    <message>
        <source>Left Super</source>
        <translation>Super esquerdo</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>Super direito</translation>
    </message>
    <message>
        <source>Player 1 (red)</source>
        <translation>Jogador 1 (vermelho)</translation>
    </message>
    <message>
        <source>Player 2 (blue)</source>
        <translation>Jogador 2 (azul)</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Cima</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Next throw up</source>
        <translation>Próximo lançamento para cima</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Choose an action, then press its new key. Escape or F4 closes this page.</source>
        <translation>Escolha uma ação e carregue na sua nova tecla. Esc ou F4 fecha esta página.</translation>
    </message>
    <message>
        <source>Swap the pads&apos; sides</source>
        <translation>Trocar os lados dos comandos</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Puts both sides&apos; keys back as they were at first.</source>
        <translation>Repõe as teclas dos dois lados como eram no início.</translation>
    </message>
    <message>
        <source>Both sides have their first keys again.</source>
        <translation>Os dois lados têm de novo as teclas do início.</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Fechar (Esc)</translation>
    </message>
    <message>
        <source>Press the new key for %1: %2. Escape keeps the old one.</source>
        <translation>Carregue na nova tecla para %1: %2. Esc mantém a antiga.</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <translation>Nada mudou.</translation>
    </message>
    <message>
        <source>Refused: Escape, End and the F keys keep their own meaning.</source>
        <translation>Recusada: Esc, End e as teclas F mantêm o seu significado.</translation>
    </message>
    <message>
        <source>Refused: %1 has that key for %2.</source>
        <translation>Recusada: %1 tem essa tecla para %2.</translation>
    </message>
    <message>
        <source>Refused: that key cannot be used.</source>
        <translation>Recusada: essa tecla não pode ser usada.</translation>
    </message>
    <message>
        <source>%1: %2 is now %3.</source>
        <translation>%1: %2 é agora %3.</translation>
    </message>
    <message>
        <source>press a key</source>
        <translation>carregue numa tecla</translation>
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
        <translation>Um jogo de pelota basca</translation>
    </message>
</context>
<context>
    <name>Join</name>
    <message>
        <source>F5 in a timeout: join a friend&apos;s game on another computer.</source>
        <translation>F5 num tempo morto: juntar-se ao jogo de um amigo noutro computador.</translation>
    </message>
    <message>
        <source>Join a friend&apos;s game</source>
        <translation>Juntar-se ao jogo de um amigo</translation>
    </message>
    <message>
        <source>Games on your network:</source>
        <translation>Jogos na sua rede:</translation>
    </message>
    <message>
        <source>Games on your network</source>
        <translation>Jogos na sua rede</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Your friend&apos;s address, as HOST or HOST:PORT</source>
        <translation>O endereço do seu amigo, como HOST ou HOST:PORT</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Código para se juntar</translation>
    </message>
    <message>
        <source>The code your friend&apos;s screen shows; left empty, it is asked for later</source>
        <translation>O código que o ecrã do seu amigo mostra; se o deixar vazio, será pedido depois</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Juntar-se</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Address (HOST or HOST:PORT):</source>
        <translation>Endereço (HOST ou HOST:PORT):</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Código para se juntar:</translation>
    </message>
    <message>
        <source>This computer cannot listen for games on its network.</source>
        <translation>Este computador não consegue procurar jogos na sua rede.</translation>
    </message>
    <message>
        <source>Looking for games on your network…</source>
        <translation>À procura de jogos na sua rede…</translation>
    </message>
    <message>
        <source>The port after the colon is a number from 1 to 65535.</source>
        <translation>A porta depois dos dois pontos é um número de 1 a 65535.</translation>
    </message>
    <message>
        <source>Type your friend&apos;s address, or pick a game found on your network.</source>
        <translation>Escreva o endereço do seu amigo, ou escolha um jogo encontrado na sua rede.</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>The link to the host went quiet.</source>
        <translation>A ligação ao anfitrião ficou em silêncio.</translation>
    </message>
    <message>
        <source>The host cannot be reached.</source>
        <translation>Não é possível chegar ao anfitrião.</translation>
    </message>
    <message>
        <source>The host&apos;s address cannot be found.</source>
        <translation>Não se encontra o endereço do anfitrião.</translation>
    </message>
    <message>
        <source>Joining your friend&apos;s game…</source>
        <translation>A juntar-se ao jogo do seu amigo…</translation>
    </message>
    <message>
        <source>The host refused: wrong join code.</source>
        <translation>O anfitrião recusa: código para se juntar errado.</translation>
    </message>
    <message>
        <source>The host refused: another version of the game.</source>
        <translation>O anfitrião recusa: outra versão do jogo.</translation>
    </message>
    <message>
        <source>The host refused: other rules.</source>
        <translation>O anfitrião recusa: outras regras.</translation>
    </message>
    <message>
        <source>The host refused: a friend plays already.</source>
        <translation>O anfitrião recusa: já joga um amigo.</translation>
    </message>
    <message>
        <source>The join code your friend&apos;s screen shows:</source>
        <translation>O código para se juntar que o ecrã do seu amigo mostra:</translation>
    </message>
    <message>
        <source>Play a friend</source>
        <translation>Jogar com um amigo</translation>
    </message>
    <message>
        <source>Joining was cancelled.</source>
        <translation>A entrada foi cancelada.</translation>
    </message>
    <message>
        <source>The host sent what this game cannot read.</source>
        <translation>O anfitrião enviou algo que este jogo não consegue ler.</translation>
    </message>
    <message>
        <source>The host&apos;s game has ended.</source>
        <translation>O jogo do anfitrião terminou.</translation>
    </message>
    <message>
        <source>The two games no longer agree: the match was left.</source>
        <translation>Os dois jogos já não coincidem: a partida foi deixada.</translation>
    </message>
    <message>
        <source>Leave your friend&apos;s match? Y/N</source>
        <translation>Deixar a partida do seu amigo? Y/N</translation>
    </message>
    <message>
        <source>You left the match.</source>
        <translation>Deixou a partida.</translation>
    </message>
    <message>
        <source>Waiting for a friend on another computer. Join at:</source>
        <translation>À espera de um amigo noutro computador. Junte-se em:</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Código para se juntar: %1</translation>
    </message>
    <message>
        <source>F2 or Escape stops waiting.</source>
        <translation>F2 ou Esc deixa de esperar.</translation>
    </message>
    <message>
        <source>Your friend left the match.</source>
        <translation>O seu amigo deixou a partida.</translation>
    </message>
    <message>
        <source>Your friend joined and plays blue. Escape resumes.</source>
        <translation>O seu amigo juntou-se e joga com o azul. Esc retoma.</translation>
    </message>
    <message>
        <source>The link to your friend went quiet: blue is the computer&apos;s again.</source>
        <translation>A ligação ao seu amigo ficou em silêncio: o azul volta a ser do computador.</translation>
    </message>
    <message>
        <source>F2 again in a timeout: wait for a friend on another computer, as --host does.</source>
        <translation>F2 de novo num tempo morto: esperar por um amigo noutro computador, como --host.</translation>
    </message>
    <message>
        <source>Cannot wait for a friend: the port %1 cannot be opened.</source>
        <translation>Não é possível esperar por um amigo: a porta %1 não pode ser aberta.</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QuitPrompt</name>
    <message>
        <source>Want to Quit Y/N</source>
        <translation>Deseja sair? (Y/N)</translation>
    </message>
    <message>
        <source>Exit The Game</source>
        <translation>Sair do jogo</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>Match records</source>
        <translation>Histórico de partidas</translation>
    </message>
    <message>
        <source>No finished match yet.</source>
        <translation>Ainda nenhuma partida terminada.</translation>
    </message>
    <message>
        <source>Against the computer:</source>
        <translation>Contra o computador:</translation>
    </message>
    <message>
        <source>Computer speed %1: %2 played, %3 won, %4 lost</source>
        <translation>Velocidade do computador %1: %2 jogadas, %3 ganhas, %4 perdidas</translation>
    </message>
    <message>
        <source>Best win: by %1 points</source>
        <translation>Melhor vitória: por %1 pontos</translation>
    </message>
    <message>
        <source>Wins in a row: %1 now, %2 at most</source>
        <translation>Vitórias seguidas: %1 agora, %2 no máximo</translation>
    </message>
    <message>
        <source>Two players: red won %1, blue won %2</source>
        <translation>Dois jogadores: o vermelho ganhou %1, o azul ganhou %2</translation>
    </message>
    <message>
        <source>Longest rally: %1 throws</source>
        <translation>Troca de bola mais longa: %1 lançamentos</translation>
    </message>
    <message>
        <source>Press F3 for more records.</source>
        <translation>Prima F3 para ver mais do histórico.</translation>
    </message>
    <message>
        <source>Press F3 again to hide the records.</source>
        <translation>Prima F3 outra vez para esconder o histórico.</translation>
    </message>
    <message>
        <source>Friends on other computers: %1 played, %2 won, %3 lost</source>
        <translation>Amigos noutros computadores: %1 jogadas, %2 ganhas, %3 perdidas</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Made by the Frontón team</source>
        <translation>Feito pelos criadores do Frontón</translation>
    </message>
    <message>
        <source>Change the settings in a timeout: press Escape, type the new values
into the boxes at the top right, then press Escape again to resume.</source>
        <translation>Mude as opções numa pausa: pressione Esc, escreva os novos valores
nas caixas do canto superior direito e pressione Esc outra vez.</translation>
    </message>
    <message>
        <source>Talking and Music Y/N    default Y</source>
        <translation>Voz e música Y/N         inicial Y</translation>
    </message>
    <message>
        <source>Y: the announcer talks and music plays</source>
        <translation>Y: o locutor fala e a música toca</translation>
    </message>
    <message>
        <source>Player Speed %1-%2     default %3</source>
        <translation>Vel. jogador %1-%2     inicial %3</translation>
    </message>
    <message>
        <source>how fast you move towards the ball</source>
        <translation>a rapidez com que corre para a bola</translation>
    </message>
    <message>
        <source>Computer Speed %1-%2     default %3</source>
        <translation>Vel. computador %1-%2    inicial %3</translation>
    </message>
    <message>
        <source>how fast the computer runs: %1 slowest, %2 fastest</source>
        <translation>a rapidez do computador: %1 lento, %2 rápido</translation>
    </message>
    <message>
        <source>Ball Speed %1-%2        default %3</source>
        <translation>Vel. bola %1-%2         inicial %3</translation>
    </message>
    <message>
        <source>how fast the ball flies: %1 slowest, %2 fastest</source>
        <translation>a rapidez da bola: %1 lenta, %2 rápida</translation>
    </message>
    <message>
        <source>Move the red player with the four arrow keys. You cannot climb higher than about halfway
up the wall, nor come too close to the front wall. Red serves first and blue must return
the ball. The winner of each point serves the next one and the other colour returns it.
Points go on like this until one side has %1.</source>
        <translation>Mova o jogador vermelho com as quatro setas. Não pode subir além de cerca de metade da parede,
nem chegar perto demais do frontão. O vermelho saca primeiro e o azul tem de devolver a bola.
Quem ganha um ponto saca o seguinte e a outra cor devolve-o.
Continua assim até um dos lados ter %1 pontos.</translation>
    </message>
    <message>
        <source>When the ball comes back off the wall, catch it between your waist and about half a man&apos;s
height above your head. The return throw goes down at a random angle towards the lower
pad, unless you press the space bar as you catch the ball: then the throw goes up. Time
the space bar for the moment your player blinks darker and turns back to his own colour.</source>
        <translation>Quando a bola volta da parede, apanhe-a entre a cintura e cerca de meia altura de homem acima
da cabeça. A devolução desce num ângulo ao acaso em direção à chapa de baixo, a não ser que
pressione a barra de espaço ao apanhar a bola: então o lançamento sobe. Pressione a barra no
momento em que o seu jogador pisca mais escuro e volta à sua cor.</translation>
    </message>
    <message>
        <source>A point ends when the ball gets past the player who had to catch it, or hits the pad or
the screen. The object: catch the ball on your turn and bounce it over or under the
computer player without hitting the screen, the pad or the wood.</source>
        <translation>Um ponto acaba quando a bola passa pelo jogador que a devia apanhar, ou bate na chapa ou na
rede. O objetivo: apanhar a bola na sua vez e fazê-la passar por cima ou por baixo do jogador
do computador sem tocar na rede, na chapa nem na madeira.</translation>
    </message>
    <message>
        <source>Enjoy the game, and good luck!
Send a donation with the DONATE button.
Write to us: fronton@example.org</source>
        <translation>Bom jogo e boa sorte!
Faça uma doação com o botão DOAR.
Escreva-nos: fronton@example.org</translation>
    </message>
    <message>
        <source>Autoplay Y lets the computer play
for you, or helps you to the ball.
Press End to quit the game.</source>
        <translation>Com Auto Y o computador joga no seu
lugar ou ajuda-o a chegar à bola.
Pressione End para sair do jogo.</translation>
    </message>
    <message>
        <source>Click the Instructions button again to hide this page, then press Escape to begin or resume.</source>
        <translation>Clique de novo no botão Regras para ocultar esta página e pressione Esc para começar ou retomar.</translation>
    </message>
    <message>
        <source>You are the red player, number 1. Catch the ball and throw it back
at the front wall so that the computer&apos;s blue player, number 2,
misses it, hits the screen or hits the red pad. The first to %1 points wins.</source>
        <translation>É o jogador vermelho, número 1. Apanhe a bola e devolva-a contra o
frontão para que o jogador azul do computador, o número 2, a falhe,
bata na rede ou na chapa vermelha. Ganha quem chegar primeiro aos %1 pontos.</translation>
    </message>
    <message>
        <source>F2 in a timeout: a friend plays blue with the keys at W A S D&apos;s places and Left Shift; F2 again
waits for a friend on another computer; once more gives blue back. F3: records. F4: the keys.</source>
        <translation>F2 num tempo morto: um amigo joga com o azul com as teclas no lugar de W A S D e Shift
esquerdo; F2 de novo: amigo noutro computador, depois o computador. F3: histórico. F4: teclas.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Announcer Says:</source>
        <translation>O locutor diz:</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>DONATE</source>
        <translation>DOAR</translation>
    </message>
    <message>
        <source>Autoplay:</source>
        <translation>Auto:</translation>
    </message>
    <message>
        <source>Talking and Music Y/N:</source>
        <translation>Voz e música (Y/N):</translation>
    </message>
    <message>
        <source>Player Speed %1-%2:</source>
        <translation>Vel. jogador %1-%2:</translation>
    </message>
    <message>
        <source>Computer Speed %1-%2:</source>
        <translation>Vel. computador %1-%2:</translation>
    </message>
    <message>
        <source>(ESC) Timeout</source>
        <translation>(ESC) Pausa</translation>
    </message>
    <message>
        <source>Ball Speed %1-%2:</source>
        <translation>Vel. bola %1-%2:</translation>
    </message>
    <message>
        <source>Computer Score:</source>
        <translation>Computador:</translation>
    </message>
    <message>
        <source>Player 1 Score:</source>
        <translation>Jogador 1:</translation>
    </message>
    <message>
        <source>(ESC) Resume</source>
        <translation>(ESC) Retomar</translation>
    </message>
    <message>
        <source>Player 2 Score:</source>
        <translation>Jogador 2:</translation>
    </message>
</context>
</TS>
