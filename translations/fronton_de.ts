<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Accessible</name>
    <message>
        <source>What the announcer says after a point</source>
        <translation>Was der Ansager nach einem Punkt sagt</translation>
    </message>
    <message>
        <source>Autoplay, Y or N</source>
        <translation>Automatik, Y oder N</translation>
    </message>
    <message>
        <source>Y: the computer moves player 1. Taken into play when the game resumes.</source>
        <translation>Y: Der Computer bewegt Spieler 1. Gilt, sobald das Spiel weitergeht.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Shows or hides the rules of the game</source>
        <translation>Zeigt die Spielregeln oder blendet sie aus</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Spenden</translation>
    </message>
    <message>
        <source>Opens the donation page in the web browser</source>
        <translation>Öffnet die Spendenseite im Webbrowser</translation>
    </message>
    <message>
        <source>Talking and music, Y or N</source>
        <translation>Stimme und Musik, Y oder N</translation>
    </message>
    <message>
        <source>Y: the announcer speaks and music plays. Taken into play when the game resumes.</source>
        <translation>Y: Der Ansager spricht und Musik spielt. Gilt, sobald das Spiel weitergeht.</translation>
    </message>
    <message>
        <source>Player speed, %1 to %2</source>
        <translation>Tempo von Spieler 1, %1 bis %2</translation>
    </message>
    <message>
        <source>How fast player 1 moves. Taken into play when the game resumes.</source>
        <translation>Wie schnell Spieler 1 läuft. Gilt, sobald das Spiel weitergeht.</translation>
    </message>
    <message>
        <source>Computer speed, %1 to %2</source>
        <translation>Tempo des Computers, %1 bis %2</translation>
    </message>
    <message>
        <source>How fast the computer&apos;s player moves. Taken into play when the game resumes.</source>
        <translation>Wie schnell der Spieler des Computers läuft. Gilt, sobald das Spiel weitergeht.</translation>
    </message>
    <message>
        <source>Ball speed, %1 to %2</source>
        <translation>Balltempo, %1 bis %2</translation>
    </message>
    <message>
        <source>How fast the ball flies. Taken into play when the game resumes.</source>
        <translation>Wie schnell der Ball fliegt. Gilt, sobald das Spiel weitergeht.</translation>
    </message>
    <message>
        <source>Computer catching</source>
        <translation>Computer fängt</translation>
    </message>
    <message>
        <source>Shows while the computer&apos;s player holds the ball</source>
        <translation>Zu sehen, solange der Spieler des Computers den Ball hält</translation>
    </message>
    <message>
        <source>Player 1 catching</source>
        <translation>Spieler 1 fängt</translation>
    </message>
    <message>
        <source>Shows while player 1 holds the ball</source>
        <translation>Zu sehen, solange Spieler 1 den Ball hält</translation>
    </message>
    <message>
        <source>Computer&apos;s player</source>
        <translation>Spieler des Computers</translation>
    </message>
    <message>
        <source>The computer&apos;s player on the court</source>
        <translation>Der Spieler des Computers auf dem Spielfeld</translation>
    </message>
    <message>
        <source>The computer&apos;s points</source>
        <translation>Die Punkte des Computers</translation>
    </message>
    <message>
        <source>Player 1&apos;s points</source>
        <translation>Die Punkte von Spieler 1</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Your player. Arrow keys move, Space throws up, Escape pauses or resumes, End quits.</source>
        <translation>Ihr Spieler. Die Pfeiltasten bewegen, die Leertaste wirft nach oben, Esc unterbricht oder setzt fort, Ende beendet.</translation>
    </message>
    <message>
        <source>Rules of the game</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>The rules of jai alai and the game&apos;s keys</source>
        <translation>Die Regeln des Jai-Alai und die Tasten des Spiels</translation>
    </message>
    <message>
        <source>Escape or a click pauses or resumes the game</source>
        <translation>Esc oder ein Klick unterbricht das Spiel oder setzt es fort</translation>
    </message>
    <message>
        <source>Computer score</source>
        <translation>Punkte des Computers</translation>
    </message>
    <message>
        <source>Player 1 score</source>
        <translation>Punkte von Spieler 1</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Ball</translation>
    </message>
    <message>
        <source>The ball on the court</source>
        <translation>Der Ball auf dem Spielfeld</translation>
    </message>
    <message>
        <source>Player 1 score: %1</source>
        <translation>Punkte von Spieler 1: %1</translation>
    </message>
    <message>
        <source>Computer score: %1</source>
        <translation>Punkte des Computers: %1</translation>
    </message>
    <message>
        <source>Player 2 score: %1</source>
        <translation>Punkte von Spieler 2: %1</translation>
    </message>
    <message>
        <source>Player 2 score</source>
        <translation>Punkte von Spieler 2</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Player 2 catching</source>
        <translation>Spieler 2 fängt</translation>
    </message>
    <message>
        <source>Your match records. F3 shows or hides them</source>
        <translation>Deine bisherigen Spiele. F3 zeigt oder verbirgt sie</translation>
    </message>
    <message>
        <source>Match records</source>
        <translation>Bisherige Spiele</translation>
    </message>
    <message>
        <source>Player 2&apos;s points</source>
        <translation>Die Punkte von Spieler 2</translation>
    </message>
    <message>
        <source>Player 2 on the court. The keys at W A S D&apos;s places move (Z Q S D on a French keyboard), Left Shift throws up.</source>
        <translation>Spieler 2 auf dem Spielfeld. Die Tasten, wo W A S D auf einer US-Tastatur liegen, bewegen (Z Q S D auf einer französischen), die linke Umschalttaste wirft hoch.</translation>
    </message>
    <message>
        <source>Shows while player 2 holds the ball</source>
        <translation>Zu sehen, solange Spieler 2 den Ball hält</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Hit Screen - </source>
        <translation>Ins Netz - </translation>
    </message>
    <message>
        <source>Hit Wood - </source>
        <translation>Ins Holz - </translation>
    </message>
    <message>
        <source>Carom Scores - </source>
        <translation>Karambolage - </translation>
    </message>
    <message>
        <source>Hit Pad - </source>
        <translation>Ans Blech - </translation>
    </message>
    <message>
        <source>Missed Ball --- </source>
        <translation>Ball verfehlt --- </translation>
    </message>
    <message>
        <source>Point for Computer</source>
        <translation>Punkt: Computer</translation>
    </message>
    <message>
        <source>Point for Player 1</source>
        <translation>Punkt: Spieler 1</translation>
    </message>
    <message>
        <source>Winner - Player 1</source>
        <translation>Sieger: Spieler 1</translation>
    </message>
    <message>
        <source>Winner - Computer</source>
        <translation>Sieger: Computer</translation>
    </message>
    <message>
        <source>THIS WILL BE PARTIDO GAME POINT</source>
        <translation>MATCHBALL FÜR BEIDE SEITEN</translation>
    </message>
    <message>
        <source>NOW IT&apos;S POSSIBLE GAME<byte value="xd"/>
POINT FOR PLAYER 1</source>
        <translation>JETZT MÖGLICHER MATCHBALL<byte value="xd"/>
FÜR SPIELER 1</translation>
    </message>
    <message>
        <source>NOW IT&apos;S POSSIBLE GAME<byte value="xd"/>
POINT FOR COMPUTER</source>
        <translation>JETZT MÖGLICHER MATCHBALL<byte value="xd"/>
FÜR DEN COMPUTER</translation>
    </message>
    <message>
        <source>Point for Player 2</source>
        <translation>Punkt: Spieler 2</translation>
    </message>
    <message>
        <source>Winner - Player 2</source>
        <translation>Sieger: Spieler 2</translation>
    </message>
    <message>
        <source>NOW IT&apos;S POSSIBLE GAME<byte value="xd"/>
POINT FOR PLAYER 2</source>
        <translation>JETZT MÖGLICHER MATCHBALL<byte value="xd"/>
FÜR SPIELER 2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;fronton --help&apos;.</source>
        <translation>Versuchen Sie „fronton --help“.</translation>
    </message>
    <message>
        <source>Jai-alai against the computer. Arrow keys move, Space throws up, Escape pauses and resumes, End quits.</source>
        <translation>Jai-Alai gegen den Computer. Die Pfeiltasten bewegen, Leertaste wirft nach oben, Esc unterbricht und setzt fort, Ende beendet.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>Starts in full screen; F11 switches back to the window.</source>
        <translation>Startet im Vollbild; F11 wechselt zurück ins Fenster.</translation>
    </message>
    <message>
        <source>F3 shows your match records, and hides them.</source>
        <translation>F3 zeigt Ihre bisherigen Spiele und blendet sie wieder aus.</translation>
    </message>
    <message>
        <source>F2 in a timeout: a friend plays blue with the keys at W A S D&apos;s places (Z Q S D on a French keyboard), Left Shift throws up.</source>
        <translation>F2 in einer Auszeit: ein Freund spielt Blau mit den Tasten, wo auf einer US-Tastatur W A S D liegen (Z Q S D auf einer französischen), linke Umschalttaste wirft hoch.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no port number</source>
        <translation>„%1“ ist kein Port</translation>
    </message>
    <message>
        <source>Waits for a friend on another computer to join, on the UDP port PORT (%1 when --host is given alone); prints where to join and the join code.</source>
        <translation>Wartet, dass ein Freund an einem anderen Computer beitritt, am Port PORT über UDP (%1, wenn --host allein steht); gibt aus, wo man beitritt, und den Beitrittscode.</translation>
    </message>
    <message>
        <source>Joins a friend&apos;s game at HOST, on PORT if given; your arrow keys and Space play blue there.</source>
        <translation>Tritt dem Spiel eines Freundes auf HOST bei, am Port PORT, falls angegeben; Ihre Pfeiltasten und die Leertaste spielen dort Blau.</translation>
    </message>
    <message>
        <source>The join code for --join, instead of typing it.</source>
        <translation>Der Beitrittscode für --join, statt ihn einzugeben.</translation>
    </message>
    <message>
        <source>--host and --join do not go together</source>
        <translation>--host und --join passen nicht zusammen</translation>
    </message>
    <message>
        <source>F4 in a timeout shows each side&apos;s keys, and lets you change them.</source>
        <translation>F4 in einer Auszeit zeigt die Tasten beider Seiten, und Sie können sie ändern.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>No pad is plugged in.</source>
        <translation>Kein Gamepad ist angeschlossen.</translation>
    </message>
    <message>
        <source>pad %1 helps red</source>
        <translation>Gamepad %1 hilft Rot</translation>
    </message>
    <message>
        <source>pad %1 plays red</source>
        <translation>Gamepad %1 spielt Rot</translation>
    </message>
    <message>
        <source>pad %1 plays blue</source>
        <translation>Gamepad %1 spielt Blau</translation>
    </message>
    <message>
        <source>Pads: alone, every pad plays red; with a friend on blue, %1.</source>
        <translation>Gamepads: allein spielt jedes Gamepad Rot; mit einem Freund auf Blau %1.</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <translation>Pfeil hoch</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Pfeil runter</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Umschalt links</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Umschalt rechts</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Strg links</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Strg rechts</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt links</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt rechts</translation>
    </message>
    <message>
        <source>Left Super</source>
        <translation>Super links</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>Super rechts</translation>
    </message>
    <message>
        <source>Player 1 (red)</source>
        <translation>Spieler 1 (Rot)</translation>
    </message>
    <message>
        <source>Player 2 (blue)</source>
        <translation>Spieler 2 (Blau)</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Next throw up</source>
        <translation>Nächster Wurf hoch</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Choose an action, then press its new key. Escape or F4 closes this page.</source>
        <translation>Wählen Sie eine Aktion und drücken Sie dann ihre neue Taste. Esc oder F4 schließt diese Seite.</translation>
    </message>
    <message>
        <source>Swap the pads&apos; sides</source>
        <translation>Seiten der Gamepads tauschen</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Puts both sides&apos; keys back as they were at first.</source>
        <translation>Setzt die Tasten beider Seiten auf die ursprünglichen zurück.</translation>
    </message>
    <message>
        <source>Both sides have their first keys again.</source>
        <translation>Beide Seiten haben wieder ihre ursprünglichen Tasten.</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>Press the new key for %1: %2. Escape keeps the old one.</source>
        <translation>Drücken Sie die neue Taste für %1: %2. Esc behält die alte.</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <translation>Nichts geändert.</translation>
    </message>
    <message>
        <source>Refused: Escape, End and the F keys keep their own meaning.</source>
        <translation>Abgelehnt: Esc, Ende und die F-Tasten behalten ihre Bedeutung.</translation>
    </message>
    <message>
        <source>Refused: %1 has that key for %2.</source>
        <translation>Abgelehnt: %1 hat diese Taste für %2.</translation>
    </message>
    <message>
        <source>Refused: that key cannot be used.</source>
        <translation>Abgelehnt: diese Taste ist nicht nutzbar.</translation>
    </message>
    <message>
        <source>%1: %2 is now %3.</source>
        <translation>%1: %2 ist jetzt %3.</translation>
    </message>
    <message>
        <source>press a key</source>
        <translation>Taste drücken</translation>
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
        <translation>Ein Jai-Alai-Spiel</translation>
    </message>
</context>
<context>
    <name>Join</name>
    <message>
        <source>F5 in a timeout: join a friend&apos;s game on another computer.</source>
        <translation>F5 in einer Auszeit: dem Spiel eines Freundes an einem anderen Computer beitreten.</translation>
    </message>
    <message>
        <source>Join a friend&apos;s game</source>
        <translation>Dem Spiel eines Freundes beitreten</translation>
    </message>
    <message>
        <source>Games on your network:</source>
        <translation>Spiele in Ihrem Netzwerk:</translation>
    </message>
    <message>
        <source>Games on your network</source>
        <translation>Spiele in Ihrem Netzwerk</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Your friend&apos;s address, as HOST or HOST:PORT</source>
        <translation>Die Adresse Ihres Freundes, als HOST oder HOST:PORT</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Beitrittscode</translation>
    </message>
    <message>
        <source>The code your friend&apos;s screen shows; left empty, it is asked for later</source>
        <translation>Der Code auf dem Bildschirm Ihres Freundes; bleibt er leer, wird er später erfragt</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Address (HOST or HOST:PORT):</source>
        <translation>Adresse (HOST oder HOST:PORT):</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Beitrittscode:</translation>
    </message>
    <message>
        <source>This computer cannot listen for games on its network.</source>
        <translation>Dieser Computer kann in seinem Netzwerk nicht nach Spielen suchen.</translation>
    </message>
    <message>
        <source>Looking for games on your network…</source>
        <translation>Suche nach Spielen in Ihrem Netzwerk…</translation>
    </message>
    <message>
        <source>The port after the colon is a number from 1 to 65535.</source>
        <translation>Der Port nach dem Doppelpunkt ist eine Zahl von 1 bis 65535.</translation>
    </message>
    <message>
        <source>Type your friend&apos;s address, or pick a game found on your network.</source>
        <translation>Geben Sie die Adresse Ihres Freundes ein, oder wählen Sie ein Spiel aus Ihrem Netzwerk.</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>The link to the host went quiet.</source>
        <translation>Die Verbindung zum Gastgeber ist verstummt.</translation>
    </message>
    <message>
        <source>The host cannot be reached.</source>
        <translation>Der Gastgeber ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The host&apos;s address cannot be found.</source>
        <translation>Die Adresse des Gastgebers ist nicht zu finden.</translation>
    </message>
    <message>
        <source>Joining your friend&apos;s game…</source>
        <translation>Sie treten dem Spiel Ihres Freundes bei…</translation>
    </message>
    <message>
        <source>The host refused: wrong join code.</source>
        <translation>Der Gastgeber lehnt ab: falscher Beitrittscode.</translation>
    </message>
    <message>
        <source>The host refused: another version of the game.</source>
        <translation>Der Gastgeber lehnt ab: eine andere Version des Spiels.</translation>
    </message>
    <message>
        <source>The host refused: other rules.</source>
        <translation>Der Gastgeber lehnt ab: andere Regeln.</translation>
    </message>
    <message>
        <source>The host refused: a friend plays already.</source>
        <translation>Der Gastgeber lehnt ab: ein Freund spielt schon.</translation>
    </message>
    <message>
        <source>The join code your friend&apos;s screen shows:</source>
        <translation>Der Beitrittscode auf dem Bildschirm Ihres Freundes:</translation>
    </message>
    <message>
        <source>Play a friend</source>
        <translation>Gegen einen Freund spielen</translation>
    </message>
    <message>
        <source>Joining was cancelled.</source>
        <translation>Der Beitritt wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The host sent what this game cannot read.</source>
        <translation>Der Gastgeber hat etwas geschickt, das dieses Spiel nicht lesen kann.</translation>
    </message>
    <message>
        <source>The host&apos;s game has ended.</source>
        <translation>Das Spiel des Gastgebers ist zu Ende.</translation>
    </message>
    <message>
        <source>The two games no longer agree: the match was left.</source>
        <translation>Die beiden Spiele stimmen nicht mehr überein: das Spiel wurde verlassen.</translation>
    </message>
    <message>
        <source>Leave your friend&apos;s match? Y/N</source>
        <translation>Das Spiel Ihres Freundes verlassen? Y/N</translation>
    </message>
    <message>
        <source>You left the match.</source>
        <translation>Sie haben das Spiel verlassen.</translation>
    </message>
    <message>
        <source>Waiting for a friend on another computer. Join at:</source>
        <translation>Warte auf einen Freund an einem anderen Computer. Beitreten unter:</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Beitrittscode: %1</translation>
    </message>
    <message>
        <source>F2 or Escape stops waiting.</source>
        <translation>F2 oder Esc beendet das Warten.</translation>
    </message>
    <message>
        <source>Your friend left the match.</source>
        <translation>Ihr Freund hat das Spiel verlassen.</translation>
    </message>
    <message>
        <source>Your friend joined and plays blue. Escape resumes.</source>
        <translation>Ihr Freund ist beigetreten und spielt Blau. Esc spielt weiter.</translation>
    </message>
    <message>
        <source>The link to your friend went quiet: blue is the computer&apos;s again.</source>
        <translation>Die Verbindung zu Ihrem Freund ist verstummt: Blau spielt wieder der Computer.</translation>
    </message>
    <message>
        <source>F2 again in a timeout: wait for a friend on another computer, as --host does.</source>
        <translation>F2 erneut in einer Auszeit: wie mit --host auf einen Freund an einem anderen Computer warten.</translation>
    </message>
    <message>
        <source>Cannot wait for a friend: the port %1 cannot be opened.</source>
        <translation>Warten auf einen Freund nicht möglich: Port %1 lässt sich nicht öffnen.</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QuitPrompt</name>
    <message>
        <source>Want to Quit Y/N</source>
        <translation>Wirklich beenden? (Y/N)</translation>
    </message>
    <message>
        <source>Exit The Game</source>
        <translation>Spiel beenden</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>Match records</source>
        <translation>Bisherige Spiele</translation>
    </message>
    <message>
        <source>No finished match yet.</source>
        <translation>Noch kein Spiel zu Ende gespielt.</translation>
    </message>
    <message>
        <source>Against the computer:</source>
        <translation>Gegen den Computer:</translation>
    </message>
    <message>
        <source>Computer speed %1: %2 played, %3 won, %4 lost</source>
        <translation>Computertempo %1: %2 gespielt, %3 gewonnen, %4 verloren</translation>
    </message>
    <message>
        <source>Best win: by %1 points</source>
        <translation>Höchster Sieg: mit %1 Punkten Vorsprung</translation>
    </message>
    <message>
        <source>Wins in a row: %1 now, %2 at most</source>
        <translation>Siege in Folge: jetzt %1, bestenfalls %2</translation>
    </message>
    <message>
        <source>Two players: red won %1, blue won %2</source>
        <translation>Zwei Spieler: Rot gewann %1, Blau gewann %2</translation>
    </message>
    <message>
        <source>Longest rally: %1 throws</source>
        <translation>Längster Ballwechsel: %1 Würfe</translation>
    </message>
    <message>
        <source>Press F3 for more records.</source>
        <translation>F3 drücken, um weitere Spiele zu sehen.</translation>
    </message>
    <message>
        <source>Press F3 again to hide the records.</source>
        <translation>F3 noch einmal drücken, um die Spiele auszublenden.</translation>
    </message>
    <message>
        <source>Friends on other computers: %1 played, %2 won, %3 lost</source>
        <translation>Freunde an anderen Computern: %1 gespielt, %2 gewonnen, %3 verloren</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Made by the Frontón team</source>
        <translation>Ein Spiel des Frontón-Teams</translation>
    </message>
    <message>
        <source>Change the settings in a timeout: press Escape, type the new values
into the boxes at the top right, then press Escape again to resume.</source>
        <translation>Einstellungen ändern Sie in einer Auszeit: Esc drücken, die neuen
Werte oben rechts in die Felder tippen, dann weiter mit Esc.</translation>
    </message>
    <message>
        <source>Talking and Music Y/N    default Y</source>
        <translation>Stimme und Musik Y/N     Standard Y</translation>
    </message>
    <message>
        <source>Y: the announcer talks and music plays</source>
        <translation>Y: der Ansager spricht, Musik spielt</translation>
    </message>
    <message>
        <source>Player Speed %1-%2     default %3</source>
        <translation>Ihr Tempo %1-%2        Standard %3</translation>
    </message>
    <message>
        <source>how fast you move towards the ball</source>
        <translation>wie schnell Sie zum Ball laufen</translation>
    </message>
    <message>
        <source>Computer Speed %1-%2     default %3</source>
        <translation>Computertempo %1-%2      Standard %3</translation>
    </message>
    <message>
        <source>how fast the computer runs: %1 slowest, %2 fastest</source>
        <translation>wie schnell der Computer läuft: %1 langsam, %2 schnell</translation>
    </message>
    <message>
        <source>Ball Speed %1-%2        default %3</source>
        <translation>Balltempo %1-%2         Standard %3</translation>
    </message>
    <message>
        <source>how fast the ball flies: %1 slowest, %2 fastest</source>
        <translation>wie schnell der Ball fliegt: %1 langsam, %2 schnell</translation>
    </message>
    <message>
        <source>Move the red player with the four arrow keys. You cannot climb higher than about halfway
up the wall, nor come too close to the front wall. Red serves first and blue must return
the ball. The winner of each point serves the next one and the other colour returns it.
Points go on like this until one side has %1.</source>
        <translation>Bewegen Sie den roten Spieler mit den vier Pfeiltasten. Sie kommen höchstens etwa bis zur halben
Wandhöhe hinauf und nicht zu nah an die Frontwand. Rot schlägt zuerst auf, Blau muss den Ball
zurückschlagen. Wer einen Punkt gewinnt, schlägt den nächsten auf, und die andere Farbe spielt
zurück. So geht es weiter, bis eine Seite %1 Punkte hat.</translation>
    </message>
    <message>
        <source>When the ball comes back off the wall, catch it between your waist and about half a man&apos;s
height above your head. The return throw goes down at a random angle towards the lower
pad, unless you press the space bar as you catch the ball: then the throw goes up. Time
the space bar for the moment your player blinks darker and turns back to his own colour.</source>
        <translation>Kommt der Ball von der Wand zurück, fangen Sie ihn zwischen Hüfte und etwa einer halben
Körperlänge über dem Kopf. Der Rückwurf geht in zufälligem Winkel nach unten zum unteren
Blech, außer Sie drücken beim Fangen die Leertaste: Dann geht der Wurf nach oben. Drücken Sie
sie in dem Moment, in dem Ihr Spieler dunkler blinkt und wieder seine eigene Farbe annimmt.</translation>
    </message>
    <message>
        <source>A point ends when the ball gets past the player who had to catch it, or hits the pad or
the screen. The object: catch the ball on your turn and bounce it over or under the
computer player without hitting the screen, the pad or the wood.</source>
        <translation>Ein Punkt endet, wenn der Ball am Spieler vorbeigeht, der ihn fangen musste, oder das Blech
oder das Netz trifft. Ziel: den Ball fangen, wenn Sie dran sind, und ihn über oder unter dem
Computerspieler hindurch spielen, ohne Netz, Blech oder Holz zu treffen.</translation>
    </message>
    <message>
        <source>Enjoy the game, and good luck!
Send a donation with the DONATE button.
Write to us: fronton@example.org</source>
        <translation>Viel Spaß beim Spiel und viel Glück!
Spenden Sie mit dem Knopf SPENDEN.
Schreiben Sie uns: fronton@example.org</translation>
    </message>
    <message>
        <source>Autoplay Y lets the computer play
for you, or helps you to the ball.
Press End to quit the game.</source>
        <translation>Mit Auto Y spielt der Computer
für Sie oder führt Sie zum Ball.
Mit Ende beenden Sie das Spiel.</translation>
    </message>
    <message>
        <source>Click the Instructions button again to hide this page, then press Escape to begin or resume.</source>
        <translation>Ein Klick auf Regeln blendet diese Seite wieder aus; dann mit Esc beginnen oder weiterspielen.</translation>
    </message>
    <message>
        <source>You are the red player, number 1. Catch the ball and throw it back
at the front wall so that the computer&apos;s blue player, number 2,
misses it, hits the screen or hits the red pad. The first to %1 points wins.</source>
        <translation>Sie spielen Rot, Nummer 1: Fangen Sie den Ball und werfen Sie ihn
an die Frontwand zurück, sodass Blau, der Computer, Nummer 2, ihn
verfehlt, ins Netz oder ans rote Blech trifft. Wer zuerst %1 hat, gewinnt.</translation>
    </message>
    <message>
        <source>F2 in a timeout: a friend plays blue with the keys at W A S D&apos;s places and Left Shift; F2 again
waits for a friend on another computer; once more gives blue back. F3: records. F4: the keys.</source>
        <translation>F2 in einer Auszeit: ein Freund spielt Blau mit den Tasten, wo W A S D auf einer US-Tastatur
liegen, und linker Umschalttaste; F2: Freund an anderem PC, F2: zurück. F3: Spiele. F4: Tasten.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Announcer Says:</source>
        <translation>Der Ansager sagt:</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>DONATE</source>
        <translation>SPENDEN</translation>
    </message>
    <message>
        <source>Autoplay:</source>
        <translation>Auto:</translation>
    </message>
    <message>
        <source>Talking and Music Y/N:</source>
        <translation>Stimme und Musik (Y/N):</translation>
    </message>
    <message>
        <source>Player Speed %1-%2:</source>
        <translation>Ihr Tempo %1-%2:</translation>
    </message>
    <message>
        <source>Computer Speed %1-%2:</source>
        <translation>Computertempo %1-%2:</translation>
    </message>
    <message>
        <source>(ESC) Timeout</source>
        <translation>(ESC) Auszeit</translation>
    </message>
    <message>
        <source>Ball Speed %1-%2:</source>
        <translation>Balltempo %1-%2:</translation>
    </message>
    <message>
        <source>Computer Score:</source>
        <translation>Computer:</translation>
    </message>
    <message>
        <source>Player 1 Score:</source>
        <translation>Spieler 1:</translation>
    </message>
    <message>
        <source>(ESC) Resume</source>
        <translation>(ESC) Weiter</translation>
    </message>
    <message>
        <source>Player 2 Score:</source>
        <translation>Spieler 2:</translation>
    </message>
</context>
</TS>
