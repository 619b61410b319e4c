<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Accessible</name>
    <message>
        <source>What the announcer says after a point</source>
        <translation>Cosa dice lo speaker dopo un punto</translation>
    </message>
    <message>
        <source>Autoplay, Y or N</source>
        <translation>Gioco automatico, Y o N</translation>
    </message>
    <message>
        <source>Y: the computer moves player 1. Taken into play when the game resumes.</source>
        <translation>Y: il computer muove il giocatore 1. Vale quando il gioco riprende.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>Shows or hides the rules of the game</source>
        <translation>Mostra o nasconde le regole del gioco</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Dona</translation>
    </message>
    <message>
        <source>Opens the donation page in the web browser</source>
        <translation>Apre la pagina delle donazioni nel browser</translation>
    </message>
    <message>
        <source>Talking and music, Y or N</source>
        <translation>Voce e musica, Y o N</translation>
    </message>
    <message>
        <source>Y: the announcer speaks and music plays. Taken into play when the game resumes.</source>
        <translation>Y: lo speaker parla e suona la musica. Vale quando il gioco riprende.</translation>
    </message>
    <message>
        <source>Player speed, %1 to %2</source>
        <translation>Velocità del giocatore, da %1 a %2</translation>
    </message>
    <message>
        <source>How fast player 1 moves. Taken into play when the game resumes.</source>
        <translation>Quanto veloce si muove il giocatore 1. Vale quando il gioco riprende.</translation>
    </message>
    <message>
        <source>Computer speed, %1 to %2</source>
        <translation>Velocità del computer, da %1 a %2</translation>
    </message>
    <message>
        <source>How fast the computer&apos;s player moves. Taken into play when the game resumes.</source>
        <translation>Quanto veloce si muove il giocatore del computer. Vale quando il gioco riprende.</translation>
    </message>
    <message>
        <source>Ball speed, %1 to %2</source>
        <translation>Velocità della palla, da %1 a %2</translation>
    </message>
    <message>
        <source>How fast the ball flies. Taken into play when the game resumes.</source>
        <translation>Quanto veloce vola la palla. Vale quando il gioco riprende.</translation>
    </message>
    <message>
        <source>Computer catching</source>
        <translation>Il computer prende la palla</translation>
    </message>
    <message>
        <source>Shows while the computer&apos;s player holds the ball</source>
        <translation>Visibile mentre il giocatore del computer tiene la palla</translation>
    </message>
    <message>
        <source>Player 1 catching</source>
        <translation>Il giocatore 1 prende la palla</translation>
    </message>
    <message>
        <source>Shows while player 1 holds the ball</source>
        <translation>Visibile mentre il giocatore 1 tiene la palla</translation>
    </message>
    <message>
        <source>Computer&apos;s player</source>
        <translation>Giocatore del computer</translation>
    </message>
    <message>
        <source>The computer&apos;s player on the court</source>
        <translation>Il giocatore del computer in campo</translation>
    </message>
    <message>
        <source>The computer&apos;s points</source>
        <translation>I punti del computer</translation>
    </message>
    <message>
        <source>Player 1&apos;s points</source>
        <translation>I punti del giocatore 1</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>Your player. Arrow keys move, Space throws up, Escape pauses or resumes, End quits.</source>
        <translation>Il tuo giocatore. Le frecce lo muovono, Spazio lancia in alto, Esc mette in pausa o riprende, Fine esce.</translation>
    </message>
    <message>
        <source>Rules of the game</source>
        <translation>Regole del gioco</translation>
    </message>
    <message>
        <source>The rules of jai alai and the game&apos;s keys</source>
        <translation>Le regole della pelota basca e i tasti del gioco</translation>
    </message>
    <message>
        <source>Escape or a click pauses or resumes the game</source>
        <translation>Esc o un clic mette in pausa o riprende il gioco</translation>
    </message>
    <message>
        <source>Computer score</source>
        <translation>Punteggio del computer</translation>
    </message>
    <message>
        <source>Player 1 score</source>
        <translation>Punteggio del giocatore 1</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Palla</translation>
    </message>
    <message>
        <source>The ball on the court</source>
        <translation>La palla in campo</translation>
    </message>
    <message>
        <source>Player 1 score: %1</source>
        <translation>Punteggio del giocatore 1: %1</translation>
    </message>
    <message>
        <source>Computer score: %1</source>
        <translation>Punteggio del computer: %1</translation>
    </message>
    <message>
        <source>Player 2 score: %1</source>
        <translation>Punteggio del giocatore 2: %1</translation>
    </message>
    <message>
        <source>Player 2 score</source>
        <translation>Punteggio del giocatore 2</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Giocatore 2</translation>
    </message>
    <message>
        <source>Player 2 catching</source>
        <translation>Il giocatore 2 prende la palla</translation>
    </message>
    <message>
        <source>Your match records. F3 shows or hides them</source>
        <translation>Il tuo storico delle partite. F3 lo mostra o lo nasconde</translation>
    </message>
    <message>
        <source>Match records</source>
        <translation>Storico delle partite</translation>
    </message>
    <message>
        <source>Player 2&apos;s points</source>
        <translation>I punti del giocatore 2</translation>
    </message>
    <message>
        <source>Player 2 on the court. The keys at W A S D&apos;s places move (Z Q S D on a French keyboard), Left Shift throws up.</source>
        <translation>Il giocatore 2 in campo. I tasti al posto di W A S D lo muovono (Z Q S D su una tastiera francese), Maiusc sinistro tira in alto.</translation>
    </message>
    <message>
        <source>Shows while player 2 holds the ball</source>
        <translation>Visibile mentre il giocatore 2 tiene la palla</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Hit Screen - </source>
        <translation>Nella rete - </translation>
    </message>
    <message>
        <source>Hit Wood - </source>
        <translation>Nel legno - </translation>
    </message>
    <message>
        <source>Carom Scores - </source>
        <translation>Carambola - </translation>
    </message>
    <message>
        <source>Hit Pad - </source>
        <translation>Sulla banda - </translation>
    </message>
    <message>
        <source>Missed Ball --- </source>
        <translation>Palla mancata --- </translation>
    </message>
    <message>
        <source>Point for Computer</source>
        <translation>Punto al computer</translation>
    </message>
    <message>
        <source>Point for Player 1</source>
        <translation>Punto al giocatore 1</translation>
    </message>
    <message>
        <source>Winner - Player 1</source>
        <translation>Vince il giocatore 1</translation>
    </message>
    <message>
        <source>Winner - Computer</source>
        <translation>Vince il computer</translation>
    </message>
    <message>
        <source>THIS WILL BE PARTIDO GAME POINT</source>
        <translation>QUESTO PUNTO DECIDE LA PARTITA</translation>
    </message>
    <message>
        <source>NOW IT&apos;S POSSIBLE GAME<byte value="xd"/>
POINT FOR PLAYER 1</source>
        <translation>ORA È POSSIBILE PUNTO PARTITA<byte value="xd"/>
PER IL GIOCATORE 1</translation>
    </message>
    <message>
        <source>NOW IT&apos;S POSSIBLE GAME<byte value="xd"/>
POINT FOR COMPUTER</source>
        <translation>ORA È POSSIBILE PUNTO PARTITA<byte value="xd"/>
PER IL COMPUTER</translation>
    </message>
    <message>
        <source>Point for Player 2</source>
        <translation>Punto al giocatore 2</translation>
    </message>
    <message>
        <source>Winner - Player 2</source>
        <translation>Vince il giocatore 2</translation>
    </message>
    <message>
        <source>NOW IT&apos;S POSSIBLE GAME<byte value="xd"/>
POINT FOR PLAYER 2</source>
        <translation>ORA È POSSIBILE PUNTO PARTITA<byte value="xd"/>
PER IL GIOCATORE 2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;fronton --help&apos;.</source>
        <translation>Prova «fronton --help».</translation>
    </message>
    <message>
        <source>Jai-alai against the computer. Arrow keys move, Space throws up, Escape pauses and resumes, End quits.</source>
        <translation>Pelota basca contro il computer. Le frecce muovono il giocatore, Spazio lancia in alto, Esc mette in pausa e riprende, Fine esce.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>Starts in full screen; F11 switches back to the window.</source>
        <translation>Si avvia a schermo intero; F11 torna alla finestra.</translation>
    </message>
    <message>
        <source>F3 shows your match records, and hides them.</source>
        <translation>F3 mostra lo storico delle tue partite e lo nasconde.</translation>
    </message>
    <message>
        <source>F2 in a timeout: a friend plays blue with the keys at W A S D&apos;s places (Z Q S D on a French keyboard), Left Shift throws up.</source>
        <translation>F2 durante una pausa: un amico gioca il blu con i tasti al posto di W A S D (Z Q S D su una tastiera francese), Maiusc sinistro tira in alto.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no port number</source>
        <translation>«%1» non è un numero di porta</translation>
    </message>
    <message>
        <source>Waits for a friend on another computer to join, on the UDP port PORT (%1 when --host is given alone); prints where to join and the join code.</source>
        <translation>Aspetta che un amico su un altro computer si unisca, sulla porta UDP PORT (%1 se --host è dato da solo); scrive dove unirsi e il codice per unirsi.</translation>
    </message>
    <message>
        <source>Joins a friend&apos;s game at HOST, on PORT if given; your arrow keys and Space play blue there.</source>
        <translation>Si unisce alla partita di un amico su HOST, sulla porta PORT se data; le tue frecce e la barra spaziatrice vi giocano il blu.</translation>
    </message>
    <message>
        <source>The join code for --join, instead of typing it.</source>
        <translation>Il codice per unirsi di --join, invece di digitarlo.</translation>
    </message>
    <message>
        <source>--host and --join do not go together</source>
        <translation>--host e --join non vanno insieme</translation>
    </message>
    <message>
        <source>F4 in a timeout shows each side&apos;s keys, and lets you change them.</source>
        <translation>F4 durante una pausa mostra i tasti di ogni lato, e permette di cambiarli.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>No pad is plugged in.</source>
        <translation>Nessun gamepad è collegato.</translation>
    </message>
    <message>
        <source>pad %1 helps red</source>
        <translation>il gamepad %1 aiuta il rosso</translation>
    </message>
    <message>
        <source>pad %1 plays red</source>
        <translation>il gamepad %1 gioca il rosso</translation>
    </message>
    <message>
        <source>pad %1 plays blue</source>
        <translation>il gamepad %1 gioca il blu</translation>
    </message>
    <message>
        <source>Pads: alone, every pad plays red; with a friend on blue, %1.</source>
        <translation>Gamepad: da solo, ogni gamepad gioca il rosso; con un amico sul blu, %1.</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>Freccia sinistra</translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <translation>Freccia su</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Freccia destra</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Freccia giù</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Maiusc sinistro</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Maiusc destro</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ctrl sinistro</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Ctrl destro</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt sinistro</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt destro</translation>
    </message>
    <message>
        <source>Left Super</source>
        <translation>Super sinistro</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>Super destro</translation>
    </message>
    <message>
        <source>Player 1 (red)</source>
        <translation>Giocatore 1 (rosso)</translation>
    </message>
    <message>
        <source>Player 2 (blue)</source>
        <translation>Giocatore 2 (blu)</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Next throw up</source>
        <translation>Prossimo tiro in alto</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Choose an action, then press its new key. Escape or F4 closes this page.</source>
        <translation>Scegli un&apos;azione, poi premi il suo nuovo tasto. Esc o F4 chiude questa pagina.</translation>
    </message>
    <message>
        <source>Swap the pads&apos; sides</source>
        <translation>Scambia i lati dei gamepad</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Puts both sides&apos; keys back as they were at first.</source>
        <translation>Riporta i tasti di entrambi i lati a quelli iniziali.</translation>
    </message>
    <message>
        <source>Both sides have their first keys again.</source>
        <translation>Entrambi i lati hanno di nuovo i tasti iniziali.</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Chiudi (Esc)</translation>
    </message>
    <message>
        <source>Press the new key for %1: %2. Escape keeps the old one.</source>
        <translation>Premi il nuovo tasto per %1: %2. Esc tiene quello vecchio.</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <translation>Non è cambiato nulla.</translation>
    </message>
    <message>
        <source>Refused: Escape, End and the F keys keep their own meaning.</source>
        <translation>Rifiutato: Esc, Fine e i tasti F mantengono il loro significato.</translation>
    </message>
    <message>
        <source>Refused: %1 has that key for %2.</source>
        <translation>Rifiutato: %1 ha quel tasto per %2.</translation>
    </message>
    <message>
        <source>Refused: that key cannot be used.</source>
        <translation>Rifiutato: quel tasto non si può usare.</translation>
    </message>
    <message>
        <source>%1: %2 is now %3.</source>
        <translation>%1: %2 ora è %3.</translation>
    </message>
    <message>
        <source>press a key</source>
        <translation>premi un tasto</translation>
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
        <translation>Un gioco di pelota basca</translation>
    </message>
</context>
<context>
    <name>Join</name>
    <message>
        <source>F5 in a timeout: join a friend&apos;s game on another computer.</source>
        <translation>F5 durante una pausa: unisciti alla partita di un amico su un altro computer.</translation>
    </message>
    <message>
        <source>Join a friend&apos;s game</source>
        <translation>Unisciti alla partita di un amico</translation>
    </message>
    <message>
        <source>Games on your network:</source>
        <translation>Partite nella tua rete:</translation>
    </message>
    <message>
        <source>Games on your network</source>
        <translation>Partite nella tua rete</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Your friend&apos;s address, as HOST or HOST:PORT</source>
        <translation>L’indirizzo del tuo amico, come HOST o HOST:PORT</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Codice per unirsi</translation>
    </message>
    <message>
        <source>The code your friend&apos;s screen shows; left empty, it is asked for later</source>
        <translation>Il codice che mostra lo schermo del tuo amico; se lo lasci vuoto, ti sarà chiesto dopo</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unisciti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Address (HOST or HOST:PORT):</source>
        <translation>Indirizzo (HOST o HOST:PORT):</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Codice per unirsi:</translation>
    </message>
    <message>
        <source>This computer cannot listen for games on its network.</source>
        <translation>Questo computer non può cercare partite nella sua rete.</translation>
    </message>
    <message>
        <source>Looking for games on your network…</source>
        <translation>Ricerca di partite nella tua rete…</translation>
    </message>
    <message>
        <source>The port after the colon is a number from 1 to 65535.</source>
        <translation>La porta dopo i due punti è un numero da 1 a 65535.</translation>
    </message>
    <message>
        <source>Type your friend&apos;s address, or pick a game found on your network.</source>
        <translation>Scrivi l’indirizzo del tuo amico, o scegli una partita trovata nella tua rete.</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>The link to the host went quiet.</source>
        <translation>Il collegamento con chi ospita si è zittito.</translation>
    </message>
    <message>
        <source>The host cannot be reached.</source>
        <translation>Non si raggiunge chi ospita.</translation>
    </message>
    <message>
        <source>The host&apos;s address cannot be found.</source>
        <translation>Non si trova l’indirizzo di chi ospita.</translation>
    </message>
    <message>
        <source>Joining your friend&apos;s game…</source>
        <translation>Ti unisci alla partita del tuo amico…</translation>
    </message>
    <message>
        <source>The host refused: wrong join code.</source>
        <translation>Chi ospita rifiuta: codice per unirsi sbagliato.</translation>
    </message>
    <message>
        <source>The host refused: another version of the game.</source>
        <translation>Chi ospita rifiuta: un’altra versione del gioco.</translation>
    </message>
    <message>
        <source>The host refused: other rules.</source>
        <translation>Chi ospita rifiuta: altre regole.</translation>
    </message>
    <message>
        <source>The host refused: a friend plays already.</source>
        <translation>Chi ospita rifiuta: gioca già un amico.</translation>
    </message>
    <message>
        <source>The join code your friend&apos;s screen shows:</source>
        <translation>Il codice per unirsi che mostra lo schermo del tuo amico:</translation>
    </message>
    <message>
        <source>Play a friend</source>
        <translation>Giocare con un amico</translation>
    </message>
    <message>
        <source>Joining was cancelled.</source>
        <translation>L’unione è stata annullata.</translation>
    </message>
    <message>
        <source>The host sent what this game cannot read.</source>
        <translation>Chi ospita ha inviato qualcosa che questo gioco non può leggere.</translation>
    </message>
    <message>
        <source>The host&apos;s game has ended.</source>
        <translation>La partita di chi ospita è finita.</translation>
    </message>
    <message>
        <source>The two games no longer agree: the match was left.</source>
        <translation>Le due partite non coincidono più: l’incontro è stato lasciato.</translation>
    </message>
    <message>
        <source>Leave your friend&apos;s match? Y/N</source>
        <translation>Lasciare l’incontro del tuo amico? Y/N</translation>
    </message>
    <message>
        <source>You left the match.</source>
        <translation>Hai lasciato l’incontro.</translation>
    </message>
    <message>
        <source>Waiting for a friend on another computer. Join at:</source>
        <translation>In attesa di un amico su un altro computer. Unisciti su:</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Codice per unirsi: %1</translation>
    </message>
    <message>
        <source>F2 or Escape stops waiting.</source>
        <translation>F2 o Esc smette di aspettare.</translation>
    </message>
    <message>
        <source>Your friend left the match.</source>
        <translation>Il tuo amico ha lasciato l’incontro.</translation>
    </message>
    <message>
        <source>Your friend joined and plays blue. Escape resumes.</source>
        <translation>Il tuo amico si è unito e gioca il blu. Esc riprende.</translation>
    </message>
    <message>
        <source>The link to your friend went quiet: blue is the computer&apos;s again.</source>
        <translation>Il collegamento con il tuo amico si è zittito: il blu torna al computer.</translation>
    </message>
    <message>
        <source>F2 again in a timeout: wait for a friend on another computer, as --host does.</source>
        <translation>F2 di nuovo durante una pausa: attendere un amico su un altro computer, come --host.</translation>
    </message>
    <message>
        <source>Cannot wait for a friend: the port %1 cannot be opened.</source>
        <translation>Impossibile attendere un amico: non si può aprire la porta %1.</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>QuitPrompt</name>
    <message>
        <source>Want to Quit Y/N</source>
        <translation>Vuoi uscire? (Y/N)</translation>
    </message>
    <message>
        <source>Exit The Game</source>
        <translation>Esci dal gioco</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>Match records</source>
        <translation>Storico delle partite</translation>
    </message>
    <message>
        <source>No finished match yet.</source>
        <translation>Nessuna partita ancora finita.</translation>
    </message>
    <message>
        <source>Against the computer:</source>
        <translation>Contro il computer:</translation>
    </message>
    <message>
        <source>Computer speed %1: %2 played, %3 won, %4 lost</source>
        <translation>Velocità del computer %1: %2 giocate, %3 vinte, %4 perse</translation>
    </message>
    <message>
        <source>Best win: by %1 points</source>
        <translation>Vittoria migliore: di %1 punti</translation>
    </message>
    <message>
        <source>Wins in a row: %1 now, %2 at most</source>
        <translation>Vittorie di fila: %1 ora, %2 al massimo</translation>
    </message>
    <message>
        <source>Two players: red won %1, blue won %2</source>
        <translation>Due giocatori: il rosso ha vinto %1, il blu ha vinto %2</translation>
    </message>
    <message>
        <source>Longest rally: %1 throws</source>
        <translation>Scambio più lungo: %1 lanci</translation>
    </message>
    <message>
        <source>Press F3 for more records.</source>
        <translation>Premi F3 per vedere il resto dello storico.</translation>
    </message>
    <message>
        <source>Press F3 again to hide the records.</source>
        <translation>Premi di nuovo F3 per nascondere lo storico.</translation>
    </message>
    <message>
        <source>Friends on other computers: %1 played, %2 won, %3 lost</source>
        <translation>Amici su altri computer: %1 giocate, %2 vinte, %3 perse</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Made by the Frontón team</source>
        <translation>Realizzato dal team Frontón</translation>
    </message>
    <message>
        <source>Change the settings in a timeout: press Escape, type the new values
into the boxes at the top right, then press Escape again to resume.</source>
        <translation>Cambia le impostazioni durante una pausa: premi Esc, scrivi i nuovi
valori nelle caselle in alto a destra, poi premi di nuovo Esc.</translation>
    </message>
    <message>
        <source>Talking and Music Y/N    default Y</source>
        <translation>Voce e musica Y/N        iniziale Y</translation>
    </message>
    <message>
        <source>Y: the announcer talks and music plays</source>
        <translation>Y: parla lo speaker e suona la musica</translation>
    </message>
    <message>
        <source>Player Speed %1-%2     default %3</source>
        <translation>Vel. giocatore %1-%2   iniziale %3</translation>
    </message>
    <message>
        <source>how fast you move towards the ball</source>
        <translation>quanto veloce vai verso la palla</translation>
    </message>
    <message>
        <source>Computer Speed %1-%2     default %3</source>
        <translation>Vel. computer %1-%2      iniziale %3</translation>
    </message>
    <message>
        <source>how fast the computer runs: %1 slowest, %2 fastest</source>
        <translation>quanto corre il computer: %1 piano, %2 veloce</translation>
    </message>
    <message>
        <source>Ball Speed %1-%2        default %3</source>
        <translation>Vel. palla %1-%2        iniziale %3</translation>
    </message>
    <message>
        <source>how fast the ball flies: %1 slowest, %2 fastest</source>
        <translation>quanto vola la palla: %1 piano, %2 veloce</translation>
    </message>
    <message>
        <source>Move the red player with the four arrow keys. You cannot climb higher than about halfway
up the wall, nor come too close to the front wall. Red serves first and blue must return
the ball. The winner of each point serves the next one and the other colour returns it.
Points go on like this until one side has %1.</source>
        <translation>Muovi il giocatore rosso con i quattro tasti freccia. Non puoi salire oltre circa metà parete,
né avvicinarti troppo al frontone. Il rosso batte per primo e il blu deve rimandare la palla.
Chi vince un punto batte il successivo e l&apos;altro colore la rimanda.
Si continua così finché una delle due parti arriva a %1.</translation>
    </message>
    <message>
        <source>When the ball comes back off the wall, catch it between your waist and about half a man&apos;s
height above your head. The return throw goes down at a random angle towards the lower
pad, unless you press the space bar as you catch the ball: then the throw goes up. Time
the space bar for the moment your player blinks darker and turns back to his own colour.</source>
        <translation>Quando la palla torna dalla parete, prendila tra la vita e circa mezza altezza d&apos;uomo sopra la
testa. Il rilancio scende con un angolo a caso verso la banda in basso, a meno che tu non prema
la barra spaziatrice mentre prendi la palla: allora il tiro va verso l&apos;alto. Premi la barra
nel momento in cui il tuo giocatore lampeggia più scuro e torna al suo colore.</translation>
    </message>
    <message>
        <source>A point ends when the ball gets past the player who had to catch it, or hits the pad or
the screen. The object: catch the ball on your turn and bounce it over or under the
computer player without hitting the screen, the pad or the wood.</source>
        <translation>Un punto finisce quando la palla supera il giocatore che doveva prenderla, o colpisce la banda
o la rete. Lo scopo: prendere la palla al tuo turno e farla passare sopra o sotto il giocatore
del computer senza colpire la rete, la banda o il legno.</translation>
    </message>
    <message>
        <source>Enjoy the game, and good luck!
Send a donation with the DONATE button.
Write to us: fronton@example.org</source>
        <translation>Buon divertimento e buona fortuna!
Fai una donazione con il pulsante DONA.
Scrivici: fronton@example.org</translation>
    </message>
    <message>
        <source>Autoplay Y lets the computer play
for you, or helps you to the ball.
Press End to quit the game.</source>
        <translation>Con Auto Y il computer gioca per te
o ti porta verso la palla.
Premi Fine per uscire dal gioco.</translation>
    </message>
    <message>
        <source>Click the Instructions button again to hide this page, then press Escape to begin or resume.</source>
        <translation>Fai clic di nuovo su Regole per nascondere la pagina, poi premi Esc per iniziare o riprendere.</translation>
    </message>
    <message>
        <source>You are the red player, number 1. Catch the ball and throw it back
at the front wall so that the computer&apos;s blue player, number 2,
misses it, hits the screen or hits the red pad. The first to %1 points wins.</source>
        <translation>Sei il giocatore rosso, numero 1. Prendi la palla e rilanciala
contro il frontone in modo che il giocatore blu del computer, il 2,
la manchi, colpisca la rete o la banda rossa. Vince chi arriva prima a %1 punti.</translation>
    </message>
    <message>
        <source>F2 in a timeout: a friend plays blue with the keys at W A S D&apos;s places and Left Shift; F2 again
waits for a friend on another computer; once more gives blue back. F3: records. F4: the keys.</source>
        <translation>F2 durante una pausa: un amico gioca il blu con i tasti al posto di W A S D e Maiusc
sinistro; F2 di nuovo: un amico su un altro computer, poi il computer. F3: storico. F4: tasti.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Announcer Says:</source>
        <translation>Lo speaker annuncia:</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>DONATE</source>
        <translation>DONA</translation>
    </message>
    <message>
        <source>Autoplay:</source>
        <translation>Auto:</translation>
    </message>
    <message>
        <source>Talking and Music Y/N:</source>
        <translation>Voce e musica (Y/N):</translation>
    </message>
    <message>
        <source>Player Speed %1-%2:</source>
        <translation>Vel. giocatore %1-%2:</translation>
    </message>
    <message>
        <source>Computer Speed %1-%2:</source>
        <translation>Vel. computer %1-%2:</translation>
    </message>
    <message>
        <source>(ESC) Timeout</source>
        <translation>(ESC) Pausa</translation>
    </message>
    <message>
        <source>Ball Speed %1-%2:</source>
        <translation>Vel. palla %1-%2:</translation>
    </message>
    <message>
        <source>Computer Score:</source>
        <translation>Computer:</translation>
    </message>
    <message>
        <source>Player 1 Score:</source>
        <translation>Giocatore 1:</translation>
    </message>
    <message>
        <source>(ESC) Resume</source>
        <translation>(ESC) Riprendi</translation>
    </message>
    <message>
        <source>Player 2 Score:</source>
        <translation>Giocatore 2:</translation>
    </message>
</context>
</TS>
