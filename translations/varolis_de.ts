<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FaultWords</name>
    <message>
        <source>refused (%1)</source>
        <translation>abgelehnt (%1)</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>cannot examine %1</source>
        <translation>%1 kann nicht untersucht werden</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot add files to the folder %1</source>
        <translation>dem Ordner %1 können keine Dateien hinzugefügt werden</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot write %1 through to the disk</source>
        <translation>%1 kann nicht auf den Datenträger geschrieben werden</translation>
    </message>
    <message>
        <source>cannot set the permissions of %1</source>
        <translation>die Rechte von %1 können nicht gesetzt werden</translation>
    </message>
    <message>
        <source>cannot rename %1 to %2</source>
        <translation>%1 kann nicht in %2 umbenannt werden</translation>
    </message>
    <message>
        <source>cannot link %1 to %2</source>
        <translation>%1 kann nicht mit %2 verknüpft werden</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2</source>
        <translation>%1 kann nicht nach %2 kopiert werden</translation>
    </message>
    <message>
        <source>cannot delete %1</source>
        <translation>%1 kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>%1 kann nicht gesperrt werden</translation>
    </message>
    <message>
        <source>cannot start %1</source>
        <translation>%1 kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>cannot fetch from %1</source>
        <translation>von %1 kann nicht geladen werden</translation>
    </message>
    <message>
        <source>the transfer from %1 failed</source>
        <translation>die Übertragung von %1 ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>no trusted key</source>
        <translation>kein vertrauenswürdiger Schlüssel</translation>
    </message>
    <message>
        <source>bad trusted key</source>
        <translation>ungültiger vertrauenswürdiger Schlüssel</translation>
    </message>
    <message>
        <source>no signature</source>
        <translation>keine Signatur</translation>
    </message>
    <message>
        <source>damaged signature</source>
        <translation>beschädigte Signatur</translation>
    </message>
    <message>
        <source>legacy signature</source>
        <translation>Signatur im alten Format</translation>
    </message>
    <message>
        <source>untrusted key</source>
        <translation>nicht vertrauenswürdiger Schlüssel</translation>
    </message>
    <message>
        <source>bad signature</source>
        <translation>ungültige Signatur</translation>
    </message>
    <message>
        <source>bad trusted comment</source>
        <translation>ungültiger vertrauenswürdiger Kommentar</translation>
    </message>
    <message>
        <source>signed for another program</source>
        <translation>für ein anderes Programm signiert</translation>
    </message>
    <message>
        <source>signed for another version</source>
        <translation>für eine andere Version signiert</translation>
    </message>
    <message>
        <source>file version differs</source>
        <translation>die Dateiversion weicht ab</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <translation>es ist eine benannte Pipe</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>es ist ein Socket</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>es ist ein Gerät</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>sie ist zu groß</translation>
    </message>
    <message>
        <source>the file ends too soon</source>
        <translation>die Datei endet zu früh</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>keine Adresse</translation>
    </message>
    <message>
        <source>not an http or https address</source>
        <translation>keine http- oder https-Adresse</translation>
    </message>
    <message>
        <source>the server did not answer</source>
        <translation>der Server hat nicht geantwortet</translation>
    </message>
    <message>
        <source>the server stopped sending</source>
        <translation>der Server hat aufgehört zu senden</translation>
    </message>
    <message>
        <source>the server sent less than it announced</source>
        <translation>der Server hat weniger gesendet als angekündigt</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>zu viele Umleitungen</translation>
    </message>
    <message>
        <source>redirect from https to http refused</source>
        <translation>Umleitung von https nach http abgelehnt</translation>
    </message>
    <message>
        <source>redirect to an address that is not http or https</source>
        <translation>Umleitung zu einer Adresse, die weder http noch https ist</translation>
    </message>
    <message>
        <source>larger than the update accepts</source>
        <translation>größer als die Aktualisierung annimmt</translation>
    </message>
    <message>
        <source>the server sent an invalid Content-Length &quot;%1&quot;</source>
        <translation>der Server hat eine ungültige Content-Length „%1“ gesendet</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What could not be done, then why: &quot;cannot open /opt/varolis: Permission denied&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>cannot prepare the new program: %1</source>
        <translation>das neue Programm kann nicht vorbereitet werden: %1</translation>
    </message>
    <message>
        <source>cannot keep the old program: %1</source>
        <translation>das alte Programm kann nicht aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>cannot put the new program in place: %1</source>
        <translation>das neue Programm kann nicht eingesetzt werden: %1</translation>
    </message>
    <message>
        <source>; %1 is left over (%2)</source>
        <translation>; %1 ist übrig geblieben (%2)</translation>
    </message>
    <message>
        <source>; the old program could not be put back either (%1): rename %2 to %3</source>
        <extracomment>%1 says why the undo failed; %2 is where the old program is now, %3 its own name.</extracomment>
        <translation>; das alte Programm konnte auch nicht zurückgesetzt werden (%1): benennen Sie %2 in %3 um</translation>
    </message>
    <message>
        <source>%1 changed since the question; nothing was replaced</source>
        <translation>%1 hat sich seit der Rückfrage geändert; nichts wurde ersetzt</translation>
    </message>
    <message>
        <source>%1 belongs to another user, and only its owner may replace it in this folder</source>
        <translation>%1 gehört einem anderen Benutzer, und nur dessen Eigentümer darf es in diesem Ordner ersetzen</translation>
    </message>
    <message>
        <source>other users can write in the folder %1, so they could change the program; nothing was changed</source>
        <translation>andere Benutzer können in den Ordner %1 schreiben und so das Programm verändern; nichts wurde geändert</translation>
    </message>
    <message>
        <source>only its owner may replace it in this folder</source>
        <translation>nur sein Eigentümer darf es in diesem Ordner ersetzen</translation>
    </message>
    <message>
        <source>other users can write in the folder</source>
        <translation>andere Benutzer können in den Ordner schreiben</translation>
    </message>
    <message>
        <source>changed since the question</source>
        <translation>seit der Rückfrage geändert</translation>
    </message>
    <message>
        <source>cannot store the data: %1</source>
        <translation>die Daten können nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>varolis::CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos; (see &apos;varolis --help&apos;)</source>
        <translation>unbekannte Option „%1“ (siehe „varolis --help“)</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (see &apos;varolis --help&apos;)</source>
        <translation>unerwartetes Argument „%1“ (siehe „varolis --help“)</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>kann nicht in die Standardausgabe schreiben</translation>
    </message>
    <message>
        <source>cannot open a display (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>kann keine Anzeige öffnen (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt)</translation>
    </message>
    <message>
        <source>Usage: varolis [--help | --version | --find [VALUE] | --combine [VALUE]]

Reads four-band resistor colour codes. Click a colour in each column of the
window: the band is painted on the resistor and its value and tolerance are
written above it. The &quot;About &quot; link describes the installed program.

The colour code finder goes the other way: type a value (4k7, 4.7 kOhm,
470R, 10 Ohm +/-5%) and it shows the colours of a 3- to 6-band code, the
E-series that holds the value or the nearest standard values, and the
tolerance range. Open it with Ctrl+F, or from the window&apos;s context menu
(right button, Menu key or Shift+F10). In the window, Ctrl+C copies the
value as shown, Ctrl+Alt+C the value in ohms and Ctrl+Shift+C the colours.

The standard parts window (Ctrl+P) finds the parts of a series (E3 to E192,
or your own list) that make a value in series and in parallel, and the pairs
of a voltage divider, each with its error and worst case.

Options:
  -h, --help          print this help and exit
      --version       print the program&apos;s version and exit
      --find [VALUE]  open the colour code finder alone, with VALUE typed in
      --combine [VALUE]
                      open the standard parts window alone, with VALUE to make

Otherwise the program opens its window; it needs a display
(DISPLAY or WAYLAND_DISPLAY).
</source>
        <extracomment>The output of &quot;varolis --help&quot;. Keep the option names, the link&apos;s name &quot;About &quot; (the window shows it in English) and DISPLAY, WAYLAND_DISPLAY as they are.</extracomment>
        <translation>Aufruf: varolis [--help | --version | --find [WERT] | --combine [WERT]]

Liest den Farbcode von Widerständen mit vier Ringen. Klicken Sie in jeder Spalte
des Fensters auf eine Farbe: Der Ring wird auf den Widerstand gemalt, und sein
Wert und seine Toleranz stehen darüber. Der Link „About“ beschreibt das
installierte Programm.

Die Farbcode-Suche geht den umgekehrten Weg: Geben Sie einen Wert ein (4k7,
4,7 kOhm, 470R, 10 Ohm +/-5%), und sie zeigt die Farben eines Codes mit 3 bis
6 Ringen, die E-Reihe, die den Wert enthält, oder die nächsten Normwerte, und
den Toleranzbereich. Öffnen Sie sie mit Strg+F oder über das Kontextmenü des
Fensters (rechte Maustaste, Menütaste oder Umschalt+F10). Im Fenster kopiert
Strg+C den Wert wie angezeigt, Strg+Alt+C den Wert in Ohm und Strg+Umschalt+C
die Farben.

Das Fenster der Normbauteile (Strg+P) findet die Bauteile einer Reihe (E3 bis
E192 oder Ihre eigene Liste), die einen Wert in Reihe und parallel ergeben,
und die Paare eines Spannungsteilers, jeweils mit Abweichung und
ungünstigstem Fall.

Optionen:
  -h, --help          diese Hilfe ausgeben und beenden
      --version       die Version des Programms ausgeben und beenden
      --find [WERT]   nur die Farbcode-Suche öffnen, mit WERT eingetragen
      --combine [WERT]
                      nur das Fenster der Normbauteile öffnen, mit WERT als Ziel

Sonst öffnet das Programm sein Fenster; es braucht eine Anzeige
(DISPLAY oder WAYLAND_DISPLAY).
</translation>
    </message>
</context>
<context>
    <name>varolis::SelectionWords</name>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>braun</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>gold</source>
        <extracomment>The colour of a band (the metal), not the conjunction.</extracomment>
        <translation>gold</translation>
    </message>
    <message>
        <source>silver</source>
        <extracomment>The colour of a band (the metal).</extracomment>
        <translation>silber</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The colour of a missing band: a three-band code has no tolerance band.</extracomment>
        <translation>keine</translation>
    </message>
    <message numerus="yes">
        <source>%1 ohms</source>
        <extracomment>The value for a screen reader; %1 is the number, written with the locale&apos;s decimal separator.</extracomment>
        <translation>
            <numerusform>%1 Ohm</numerusform>
            <numerusform>%1 Ohm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kilohms</source>
        <extracomment>The value for a screen reader; %1 is the number, written with the locale&apos;s decimal separator.</extracomment>
        <translation>
            <numerusform>%1 Kiloohm</numerusform>
            <numerusform>%1 Kiloohm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 megohms</source>
        <extracomment>The value for a screen reader; %1 is the number, written with the locale&apos;s decimal separator.</extracomment>
        <translation>
            <numerusform>%1 Megaohm</numerusform>
            <numerusform>%1 Megaohm</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A colour cell&apos;s tool tip: its colour, then what it selects (&quot;Yellow — ×10 k&quot;).</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>not used here</source>
        <translation>hier nicht verwendet</translation>
    </message>
    <message numerus="yes">
        <source>%1 gigohms</source>
        <extracomment>The value for a screen reader; %1 is the number, written with the locale&apos;s decimal separator.</extracomment>
        <translation>
            <numerusform>%1 Gigaohm</numerusform>
            <numerusform>%1 Gigaohm</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, plus or minus %2 percent</source>
        <extracomment>The tolerance after the spoken value: &quot;4,7 kilohms, plus or minus 5 percent&quot;; %2 is the number of percent.</extracomment>
        <translation>%1, plus minus %2 Prozent</translation>
    </message>
</context>
<context>
    <name>varolis::TForm1</name>
    <message>
        <source>First digit</source>
        <translation>Erste Ziffer</translation>
    </message>
    <message>
        <source>Second digit</source>
        <translation>Zweite Ziffer</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplikator</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A colour cell for a screen reader: the column, then the colour (&quot;First digit: red&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>shows the colour only</source>
        <translation>zeigt nur die Farbe</translation>
    </message>
    <message>
        <source>%1 band: %2</source>
        <extracomment>A band on the resistor for a screen reader: its column, then its colour (&quot;First digit band: red&quot;).</extracomment>
        <translation>%1, Ring: %2</translation>
    </message>
    <message>
        <source>Copy value</source>
        <translation>Wert kopieren</translation>
    </message>
    <message>
        <source>Copy value in ohms</source>
        <translation>Wert in Ohm kopieren</translation>
    </message>
    <message>
        <source>Copy colours</source>
        <translation>Farben kopieren</translation>
    </message>
    <message>
        <source>Find colours for a value…</source>
        <translation>Farben zu einem Wert finden…</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The context menu&apos;s command that opens the About box.</extracomment>
        <translation>Über Varolis</translation>
    </message>
    <message>
        <source>Right-click for more: copy the value or the colours, find the colours of a value (Ctrl+F)</source>
        <translation>Rechtsklick für mehr: Wert oder Farben kopieren, Farben zu einem Wert finden (Strg+F)</translation>
    </message>
    <message>
        <source>Standard parts…</source>
        <translation>Normbauteile…</translation>
    </message>
</context>
<context>
    <name>varolis::TFormColourCode</name>
    <message>
        <source>&amp;First digit:</source>
        <translation>&amp;Erste Ziffer:</translation>
    </message>
    <message>
        <source>First digit</source>
        <translation>Erste Ziffer</translation>
    </message>
    <message>
        <source>&amp;Second digit:</source>
        <translation>&amp;Zweite Ziffer:</translation>
    </message>
    <message>
        <source>Second digit</source>
        <translation>Zweite Ziffer</translation>
    </message>
    <message>
        <source>T&amp;hird digit:</source>
        <translation>Dr&amp;itte Ziffer:</translation>
    </message>
    <message>
        <source>Third digit</source>
        <translation>Dritte Ziffer</translation>
    </message>
    <message>
        <source>&amp;Multiplier:</source>
        <translation>&amp;Multiplikator:</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplikator</translation>
    </message>
    <message>
        <source>A resistance is never negative.</source>
        <translation>Ein Widerstand ist nie negativ.</translation>
    </message>
    <message>
        <source>Use one multiplier letter only (R, k, M or G).</source>
        <translation>Verwenden Sie nur einen Multiplikator-Buchstaben (R, k, M oder G).</translation>
    </message>
    <message>
        <source>Use one decimal mark only: 4.7k or 4k7, not both.</source>
        <translation>Verwenden Sie nur ein Dezimalzeichen: 4,7k oder 4k7, nicht beides.</translation>
    </message>
    <message>
        <source>%1 is finer than a milliohm: no colour code gives it.</source>
        <extracomment>%1 is a value such as 1,23456 Ω</extracomment>
        <translation>%1 ist feiner als ein Milliohm: Kein Farbcode gibt ihn wieder.</translation>
    </message>
    <message>
        <source>Values go to the milliohm (0.001 Ω) and no finer.</source>
        <translation>Werte reichen bis zum Milliohm (0,001 Ω), nicht feiner.</translation>
    </message>
    <message>
        <source>This value is too large.</source>
        <translation>Dieser Wert ist zu groß.</translation>
    </message>
    <message>
        <source>“%1” may group thousands (%2) or be the decimal mark (%3): write the value without it, or with the other mark.</source>
        <extracomment>%1 is the mark typed (&quot;,&quot; or &quot;.&quot;); %2 and %3 are the two values it may mean</extracomment>
        <translation>„%1“ kann Tausender trennen (%2) oder das Dezimalzeichen sein (%3): Schreiben Sie den Wert ohne es oder mit dem anderen Zeichen.</translation>
    </message>
    <message>
        <source>After ± write the tolerance in percent, like ±5%.</source>
        <translation>Schreiben Sie nach ± die Toleranz in Prozent, etwa ±5 %.</translation>
    </message>
    <message>
        <source>%1 has more significant digits than a %2-band code carries.</source>
        <translation>%1 hat mehr gültige Ziffern, als ein Code mit %2 Ringen trägt.</translation>
    </message>
    <message>
        <source>%1 is too small for a %2-band code: its smallest multiplier is pink (×0.001).</source>
        <translation>%1 ist zu klein für einen Code mit %2 Ringen: Sein kleinster Multiplikator ist rosa (×0,001).</translation>
    </message>
    <message>
        <source>%1 is too large for a %2-band code: its largest multiplier is white (×10⁹).</source>
        <translation>%1 ist zu groß für einen Code mit %2 Ringen: Sein größter Multiplikator ist weiß (×10⁹).</translation>
    </message>
    <message>
        <source>%1 has no %2-band code with these choices.</source>
        <translation>%1 hat mit dieser Auswahl keinen Code mit %2 Ringen.</translation>
    </message>
    <message>
        <source>The main window&apos;s tolerances are gold (%1) and silver (%2).</source>
        <translation>Die Toleranzen des Hauptfensters sind Gold (%1) und Silber (%2).</translation>
    </message>
    <message>
        <source>The main window reads two significant digits.</source>
        <translation>Das Hauptfenster liest zwei gültige Ziffern.</translation>
    </message>
    <message>
        <source>The main window reads 10 Ω to 990 MΩ.</source>
        <translation>Das Hauptfenster liest 10 Ω bis 990 MΩ.</translation>
    </message>
    <message>
        <source>megohms</source>
        <extracomment>a reading of &quot;10m&quot;: the m read as mega</extracomment>
        <translation>Megaohm</translation>
    </message>
    <message>
        <source>SMD 3-digit code</source>
        <translation>SMD-Code mit 3 Ziffern</translation>
    </message>
    <message>
        <source>SMD 4-digit code</source>
        <translation>SMD-Code mit 4 Ziffern</translation>
    </message>
    <message>
        <source>EIA-96 code</source>
        <translation>EIA-96-Code</translation>
    </message>
    <message>
        <source>letter code</source>
        <translation>Buchstabencode</translation>
    </message>
    <message>
        <source>From the other end these colours are no code: none starts with gold or silver.</source>
        <translation>Von der anderen Seite gelesen ergeben diese Farben keinen Code: Keiner beginnt mit Gold oder Silber.</translation>
    </message>
    <message>
        <source>From the other end these colours are no code.</source>
        <translation>Von der anderen Seite gelesen ergeben diese Farben keinen Code.</translation>
    </message>
    <message>
        <source>No code starts with gold or silver: from the other end these colours are %1.</source>
        <translation>Kein Code beginnt mit Gold oder Silber: Von der anderen Seite ergeben diese Farben %1.</translation>
    </message>
    <message>
        <source>These colours are no code this way; from the other end they are %1.</source>
        <translation>So herum ergeben diese Farben keinen Code; von der anderen Seite ergeben sie %1.</translation>
    </message>
    <message>
        <source>From the other end: %1; either end may be the first.</source>
        <translation>Von der anderen Seite: %1; jede Seite kann die erste sein.</translation>
    </message>
    <message>
        <source>Colour code finder</source>
        <translation>Farbcode-Suche</translation>
    </message>
    <message>
        <source>4k7, 4.7 kΩ, 470R …</source>
        <translation>4k7, 4,7 kΩ, 470R …</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Reads as:</source>
        <translation>Gelesen als:</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Ringe</translation>
    </message>
    <message>
        <source>%1 bands</source>
        <translation>%1 Ringe</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Temperaturkoeffizient</translation>
    </message>
    <message>
        <source>%1 %2 ppm/K</source>
        <translation>%1 %2 ppm/K</translation>
    </message>
    <message>
        <source>Show in main window</source>
        <translation>Im Hauptfenster zeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Wert:</translation>
    </message>
    <message>
        <source>&amp;Bands:</source>
        <translation>&amp;Ringe:</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>&amp;Toleranz:</translation>
    </message>
    <message>
        <source>C&amp;oefficient:</source>
        <translation>&amp;Koeffizient:</translation>
    </message>
    <message>
        <source>Markings:</source>
        <translation>Aufdrucke:</translation>
    </message>
    <message>
        <source>&amp;%1 %2 (%3)</source>
        <extracomment>a reading of the value field: its key, the value, what it was read as</extracomment>
        <translation>&amp;%1 %2 (%3)</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Copy the %1 %2</source>
        <extracomment>%1 is the kind of marking, %2 the marking itself</extracomment>
        <translation>%1 %2 kopieren</translation>
    </message>
    <message>
        <source>%1 %2, copy</source>
        <translation>%1 %2, kopieren</translation>
    </message>
    <message>
        <source>black: the single band of a zero-ohm link</source>
        <translation>schwarz: der einzige Ring einer Null-Ohm-Brücke</translation>
    </message>
    <message>
        <source>Choose 5 or 6 bands.</source>
        <translation>Wählen Sie 5 oder 6 Ringe.</translation>
    </message>
    <message>
        <source>%1 = %2 … %3 %4</source>
        <extracomment>the tolerance range: value and tolerance = lowest … highest value, in one unit</extracomment>
        <translation>%1 = %2 … %3 %4</translation>
    </message>
    <message>
        <source>Standard value of E%1.</source>
        <translation>Normwert der Reihe E%1.</translation>
    </message>
    <message>
        <source>E%1: %2</source>
        <translation>E%1: %2</translation>
    </message>
    <message>
        <source>Nearest E%1 value above: %2</source>
        <translation>Nächster E%1-Wert darüber: %2</translation>
    </message>
    <message>
        <source>Nearest E%1 value below: %2</source>
        <translation>Nächster E%1-Wert darunter: %2</translation>
    </message>
    <message>
        <source>In no E-series. Nearest E24 and E96 values:</source>
        <translation>In keiner E-Reihe. Nächste Werte der E24 und E96:</translation>
    </message>
    <message>
        <source>In no E-series.</source>
        <translation>In keiner E-Reihe.</translation>
    </message>
    <message>
        <source>Type a value first.</source>
        <translation>Geben Sie zuerst einen Wert ein.</translation>
    </message>
    <message>
        <source>Sets the main window&apos;s four bands to this value.</source>
        <translation>Stellt die vier Ringe des Hauptfensters auf diesen Wert.</translation>
    </message>
    <message>
        <source>milliohms</source>
        <extracomment>a reading of &quot;10m&quot;: the m read as milli</extracomment>
        <translation>Milliohm</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>“%1” is no multiplier: use R or E (ohms), m, k, M or G.</source>
        <extracomment>%1 is the letter the user typed</extracomment>
        <translation>„%1“ ist kein Multiplikator: Verwenden Sie R oder E (Ohm), m, k, M oder G.</translation>
    </message>
    <message>
        <source>Write the value without a power of ten (4700, not 4.7e3); for ohms write R (4R7) or E after the number (47E).</source>
        <translation>Schreiben Sie den Wert ohne Zehnerpotenz (4700, nicht 4,7e3); für Ohm schreiben Sie R (4R7) oder E nach der Zahl (47E).</translation>
    </message>
    <message>
        <source>This is not a resistance or a colour code: write it like 4700, 4k7, 4.7 kΩ, 472 or yellow violet red gold.</source>
        <translation>Das ist weder ein Widerstand noch ein Farbcode: Schreiben Sie ihn etwa als 4700, 4k7, 4,7 kΩ, 472 oder gelb violett rot gold.</translation>
    </message>
    <message>
        <source>3 bands carry no tolerance band: the %1 typed needs 4 bands or more.</source>
        <extracomment>%1 is the tolerance typed with the value, such as ±5%</extracomment>
        <translation>3 Ringe tragen keinen Toleranzring: Die eingegebenen %1 brauchen 4 Ringe oder mehr.</translation>
    </message>
    <message>
        <source>The %1 typed is the tolerance of 3 bands, which carry no tolerance band.</source>
        <translation>Die eingegebenen %1 sind die Toleranz von 3 Ringen, die keinen Toleranzring tragen.</translation>
    </message>
    <message>
        <source>No tolerance band is %1: the code shows %2.</source>
        <extracomment>%1 is the tolerance typed with the value, %2 the one the code shows</extracomment>
        <translation>Kein Toleranzring steht für %1: Der Code zeigt %2.</translation>
    </message>
    <message>
        <source>Type a value, a marking or colours, for example 4k7, 472 or yellow violet red gold.</source>
        <translation>Geben Sie einen Wert, einen Aufdruck oder Farben ein, etwa 4k7, 472 oder gelb violett rot gold.</translation>
    </message>
    <message>
        <source>“%1” is no colour of the code.</source>
        <extracomment>%1 is a word of the text that is no colour name</extracomment>
        <translation>„%1“ ist keine Farbe des Codes.</translation>
    </message>
    <message>
        <source>A colour code has 3 to 6 bands, or one black band for a zero-ohm link.</source>
        <translation>Ein Farbcode hat 3 bis 6 Ringe, oder einen schwarzen Ring bei einer Null-Ohm-Brücke.</translation>
    </message>
    <message>
        <source>These colours are no code, from either end.</source>
        <translation>Diese Farben ergeben keinen Code, von keiner Seite.</translation>
    </message>
    <message>
        <source>From the other end: %1, a value not made at that tolerance; this end is likely.</source>
        <extracomment>%1 the value read from the other end</extracomment>
        <translation>Von der anderen Seite: %1, ein Wert, der mit dieser Toleranz nicht gefertigt wird; diese Seite ist wahrscheinlich.</translation>
    </message>
    <message>
        <source>From the other end: %1, a far rarer tolerance; this end is likely.</source>
        <extracomment>%1 the value read from the other end</extracomment>
        <translation>Von der anderen Seite: %1, eine weit seltenere Toleranz; diese Seite ist wahrscheinlich.</translation>
    </message>
    <message>
        <source>Read from the wrong end? From the other end: %1, a usual part; %2 is not made at that tolerance.</source>
        <extracomment>%1 the value read from the other end, %2 the value as read</extracomment>
        <translation>Von der falschen Seite gelesen? Von der anderen Seite: %1, ein übliches Bauteil; %2 wird mit dieser Toleranz nicht gefertigt.</translation>
    </message>
    <message>
        <source>Read from the wrong end? From the other end: %1, a far more common part than %2.</source>
        <extracomment>%1 the value read from the other end, %2 the value as read</extracomment>
        <translation>Von der falschen Seite gelesen? Von der anderen Seite: %1, ein weit häufigeres Bauteil als %2.</translation>
    </message>
    <message>
        <source>From the other end: %1, a usual part too; either end may be the first.</source>
        <translation>Von der anderen Seite: %1, ebenfalls ein übliches Bauteil; jede Seite kann die erste sein.</translation>
    </message>
    <message>
        <source>Correct the value first.</source>
        <translation>Berichtigen Sie zuerst den Wert.</translation>
    </message>
    <message>
        <source>Make it from standard parts…</source>
        <translation>Aus Normbauteilen zusammensetzen…</translation>
    </message>
</context>
<context>
    <name>varolis::TFormInternetUpdate</name>
    <message>
        <source>Check version : another update of %1 is already running; nothing was changed</source>
        <extracomment>&quot;Check version :&quot; is the step&apos;s own name: keep it as it stands.</extracomment>
        <translation>Check version : eine andere Aktualisierung von %1 läuft bereits; nichts wurde geändert</translation>
    </message>
    <message>
        <source>%1 changed since the question (now %2); nothing was replaced</source>
        <translation>%1 hat sich seit der Rückfrage geändert (jetzt %2); nichts wurde ersetzt</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>The update stopped at an error that gives no description.</source>
        <translation>Die Aktualisierung wurde durch einen Fehler ohne Beschreibung beendet.</translation>
    </message>
    <message>
        <source>Restart : %1; the new program is in place at %2</source>
        <translation>Neustart : %1; das neue Programm liegt bereits in %2</translation>
    </message>
    <message>
        <source>Compare versions : %1 is older than the running %2; nothing was changed</source>
        <extracomment>&quot;Compare versions :&quot; is the step&apos;s own name: keep it as it stands.</extracomment>
        <translation>Compare versions : Version %1 ist älter als die laufende Version %2; nichts wurde geändert</translation>
    </message>
    <message>
        <source>needs DLLs this folder does not hold: %1 — install the new version with its installer</source>
        <extracomment>%1 lists the DLLs, such as &quot;Qt6Core.dll, libstdc++-6.dll&quot;</extracomment>
        <translation>benötigt DLLs, die dieser Ordner nicht enthält: %1 — installieren Sie die neue Version mit ihrem Installationsprogramm</translation>
    </message>
</context>
<context>
    <name>varolis::TFormStandardParts</name>
    <message>
        <source>Value to make</source>
        <translation>Gewünschter Wert</translation>
    </message>
    <message>
        <source>Your parts</source>
        <translation>Ihre Bauteile</translation>
    </message>
    <message>
        <source>Lowest part value</source>
        <translation>Kleinster Bauteilwert</translation>
    </message>
    <message>
        <source>Highest part value</source>
        <translation>Größter Bauteilwert</translation>
    </message>
    <message>
        <source>Values left out</source>
        <translation>Ausgelassene Werte</translation>
    </message>
    <message>
        <source>Input voltage</source>
        <translation>Eingangsspannung</translation>
    </message>
    <message>
        <source>Output voltage or ratio</source>
        <translation>Ausgangsspannung oder Verhältnis</translation>
    </message>
    <message>
        <source>Lowest total or current</source>
        <translation>Kleinster Gesamtwert oder Strom</translation>
    </message>
    <message>
        <source>Highest total or current</source>
        <translation>Größter Gesamtwert oder Strom</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Bauteile</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Worst case</source>
        <translation>Ungünstigster Fall</translation>
    </message>
    <message>
        <source>R1</source>
        <translation>R1</translation>
    </message>
    <message>
        <source>R2</source>
        <translation>R2</translation>
    </message>
    <message>
        <source>Vout</source>
        <translation>Ua</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>Worst-case Vout</source>
        <translation>Ua im ungünstigsten Fall</translation>
    </message>
    <message>
        <source>My own parts</source>
        <translation>Eigene Bauteile</translation>
    </message>
    <message>
        <source>Standard parts</source>
        <translation>Normbauteile</translation>
    </message>
    <message>
        <source>5k, 3,3 kΩ …</source>
        <translation>5k, 3,3 kΩ …</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>10k, 22k, 4k7 … one a line or with commas</source>
        <translation>10k, 22k, 4k7 … einer je Zeile oder mit Kommas</translation>
    </message>
    <message>
        <source>Largest number of parts</source>
        <translation>Größte Anzahl an Bauteilen</translation>
    </message>
    <message>
        <source>1 part</source>
        <translation>1 Bauteil</translation>
    </message>
    <message>
        <source>up to %1 parts</source>
        <translation>bis zu %1 Bauteile</translation>
    </message>
    <message>
        <source>Output given as</source>
        <translation>Ausgang angegeben als</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>Volt</translation>
    </message>
    <message>
        <source>ratio</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Grenze</translation>
    </message>
    <message>
        <source>Total resistance</source>
        <translation>Gesamtwiderstand</translation>
    </message>
    <message>
        <source>Parts per leg</source>
        <translation>Bauteile je Zweig</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Reihe</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;all</source>
        <translation>&amp;Alles kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Wert:</translation>
    </message>
    <message>
        <source>&amp;Parts:</source>
        <translation>An&amp;zahl:</translation>
    </message>
    <message>
        <source>&amp;Input:</source>
        <translation>&amp;Eingang:</translation>
    </message>
    <message>
        <source>O&amp;utput:</source>
        <translation>Aus&amp;gang:</translation>
    </message>
    <message>
        <source>&amp;Limit:</source>
        <translation>Li&amp;mit:</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>between the two ends of a range</extracomment>
        <translation>bis</translation>
    </message>
    <message>
        <source>&amp;Between:</source>
        <translation>&amp;Zwischen:</translation>
    </message>
    <message>
        <source>Parts per l&amp;eg:</source>
        <translation>Bauteile je Z&amp;weig:</translation>
    </message>
    <message>
        <source>Co&amp;mbination</source>
        <extracomment>the tab that makes a value of several parts</extracomment>
        <translation>&amp;Kombination</translation>
    </message>
    <message>
        <source>&amp;Divider</source>
        <extracomment>the tab of the voltage divider</extracomment>
        <translation>&amp;Spannungsteiler</translation>
    </message>
    <message>
        <source>&amp;Series:</source>
        <translation>&amp;Reihe:</translation>
    </message>
    <message>
        <source>&amp;Your parts:</source>
        <translation>&amp;Ihre Bauteile:</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>&amp;Bereich:</translation>
    </message>
    <message>
        <source>Leave &amp;out:</source>
        <translation>Aus&amp;lassen:</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>&amp;Toleranz:</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Suche läuft…</translation>
    </message>
    <message>
        <source>No answer within the range.</source>
        <translation>Kein Ergebnis im Bereich.</translation>
    </message>
    <message>
        <source>The best of %1 part values, closest first:</source>
        <translation>Die besten aus %1 Bauteilwerten, das nächste zuerst:</translation>
    </message>
    <message>
        <source>The best pairs of %1 part values, closest ratio first:</source>
        <translation>Die besten Paare aus %1 Bauteilwerten, das nächste Verhältnis zuerst:</translation>
    </message>
    <message>
        <source>%1 from Vin to Vout, %2 from Vout to 0 V</source>
        <extracomment>a divider in words: %1 the upper leg, %2 the lower</extracomment>
        <translation>%1 von Ue nach Ua, %2 von Ua nach 0 V</translation>
    </message>
    <message>
        <source>Drawing of the chosen answer</source>
        <translation>Schaltbild des gewählten Ergebnisses</translation>
    </message>
    <message>
        <source>Colour code of %1</source>
        <translation>Farbcode von %1</translation>
    </message>
    <message>
        <source>The value</source>
        <translation>Der Wert</translation>
    </message>
    <message>
        <source>The lowest part</source>
        <translation>Das kleinste Bauteil</translation>
    </message>
    <message>
        <source>The highest part</source>
        <translation>Das größte Bauteil</translation>
    </message>
    <message>
        <source>The values left out</source>
        <translation>Die ausgelassenen Werte</translation>
    </message>
    <message>
        <source>The input voltage</source>
        <translation>Die Eingangsspannung</translation>
    </message>
    <message>
        <source>The ratio</source>
        <translation>Das Verhältnis</translation>
    </message>
    <message>
        <source>The output voltage</source>
        <translation>Die Ausgangsspannung</translation>
    </message>
    <message>
        <source>The lowest total</source>
        <translation>Der kleinste Gesamtwert</translation>
    </message>
    <message>
        <source>The lowest current</source>
        <translation>Der kleinste Strom</translation>
    </message>
    <message>
        <source>The highest total</source>
        <translation>Der größte Gesamtwert</translation>
    </message>
    <message>
        <source>The highest current</source>
        <translation>Der größte Strom</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>an answer&apos;s error: %1 is the signed number</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 … %2</source>
        <extracomment>a range of values: %1 the lowest, %2 the highest with its unit</extracomment>
        <translation>%1 … %2</translation>
    </message>
    <message>
        <source>%1 is still to be typed.</source>
        <extracomment>%1 is what is missing: &quot;The value&quot;, &quot;The input voltage&quot;</extracomment>
        <translation>%1 fehlt noch.</translation>
    </message>
    <message>
        <source>%1 is no value: write it like %2.</source>
        <extracomment>%2 shows how to write it</extracomment>
        <translation>%1: kein Wert; schreiben Sie ihn z. B. als %2.</translation>
    </message>
    <message>
        <source>%1 must be above 0.</source>
        <translation>%1 muss über 0 liegen.</translation>
    </message>
    <message>
        <source>%1 is too large.</source>
        <translation>%1 ist zu groß.</translation>
    </message>
    <message>
        <source>%1 is above the highest.</source>
        <translation>%1 liegt über dem größten.</translation>
    </message>
    <message>
        <source>The ratio must lie between 0 and 1.</source>
        <translation>Das Verhältnis muss zwischen 0 und 1 liegen.</translation>
    </message>
    <message>
        <source>The output voltage must lie between 0 and the input voltage.</source>
        <translation>Die Ausgangsspannung muss zwischen 0 und der Eingangsspannung liegen.</translation>
    </message>
    <message>
        <source>Type or paste your parts&apos; values, one a line or with commas between.</source>
        <translation>Geben Sie die Werte Ihrer Bauteile ein oder fügen Sie sie ein, einen je Zeile oder mit Kommas.</translation>
    </message>
    <message>
        <source>No part of the series lies in the range.</source>
        <translation>Kein Bauteil der Reihe liegt im Bereich.</translation>
    </message>
    <message>
        <source>More than %1 part values: narrow the range.</source>
        <translation>Mehr als %1 Bauteilwerte: Verkleinern Sie den Bereich.</translation>
    </message>
    <message>
        <source>%1 (no value)</source>
        <translation>%1 (kein Wert)</translation>
    </message>
    <message>
        <source>%1 (0 Ω)</source>
        <translation>%1 (0 Ω)</translation>
    </message>
    <message>
        <source>%1 (too large)</source>
        <translation>%1 (zu groß)</translation>
    </message>
    <message>
        <source>%1 (milliohms or megohms?)</source>
        <translation>%1 (Milliohm oder Megaohm?)</translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <extracomment>the pieces of a list of values that give no part, each with why</extracomment>
        <translation>Nicht verwendet: %1.</translation>
    </message>
    <message>
        <source>%1 has a small m: milliohms or megohms? Write %2 for a milliohm, 1M for a megohm.</source>
        <extracomment>%2 is a milliohm written as a number, &quot;0,001&quot;</extracomment>
        <translation>%1 enthält ein kleines m: Milliohm oder Megaohm? Schreiben Sie %2 für ein Milliohm, 1M für ein Megaohm.</translation>
    </message>
</context>
<context>
    <name>varolis::TNetworkDrawing</name>
    <message>
        <source>Vin</source>
        <extracomment>the divider&apos;s input terminal</extracomment>
        <translation>Ue</translation>
    </message>
    <message>
        <source>Vout</source>
        <extracomment>the divider&apos;s output terminal</extracomment>
        <translation>Ua</translation>
    </message>
    <message>
        <source>0 V</source>
        <extracomment>the divider&apos;s common terminal</extracomment>
        <translation>0 V</translation>
    </message>
</context>
<context>
    <name>varolis::TResistorDrawing</name>
    <message>
        <source>Band %1: %2</source>
        <extracomment>A band of the drawing for a screen reader: its place, then its colour (&quot;Band 1: yellow&quot;).</extracomment>
        <translation>Ring %1: %2</translation>
    </message>
</context>
</TS>
