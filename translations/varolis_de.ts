<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>varolis::CommandLine</name>
    <message>
        <source>Usage: varolis [--help | --version]

Reads four-band resistor colour codes. Click a colour in each column of the
window: the band is painted on the resistor and its value and tolerance are
written above it. The &quot;About &quot; link describes the installed program.

Options:
  -h, --help     print this help and exit
      --version  print the program&apos;s version and exit

Without an option the program opens its window; it needs a display
(DISPLAY or WAYLAND_DISPLAY).
</source>
        <extracomment>The output of &quot;varolis --help&quot;. Keep the option names, the link&apos;s name &quot;About &quot; (the window shows it in English) and DISPLAY, WAYLAND_DISPLAY as they are.</extracomment>
        <translation>Aufruf: varolis [--help | --version]

Liest den Farbcode von Widerständen mit vier Ringen. Klicken Sie in jeder Spalte
des Fensters auf eine Farbe: Der Ring wird auf den Widerstand gemalt, und sein
Wert und seine Toleranz stehen darüber. Der Link „About“ beschreibt das
installierte Programm.

Optionen:
  -h, --help     diese Hilfe ausgeben und beenden
      --version  die Version des Programms ausgeben und beenden

Ohne Option öffnet das Programm sein Fenster; es braucht eine Anzeige
(DISPLAY oder WAYLAND_DISPLAY).
</translation>
    </message>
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
    <message numerus="yes">
        <source>%1, plus or minus %n percent</source>
        <extracomment>The tolerance after the spoken value: &quot;4,7 kilohms, plus or minus 5 percent&quot;.</extracomment>
        <translation>
            <numerusform>%1, plus minus %n Prozent</numerusform>
            <numerusform>%1, plus minus %n Prozent</numerusform>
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
</context>
<context>
    <name>varolis::TFormInternetUpdate</name>
    <message>
        <source>Check version : another update of %1 is already running; nothing was changed</source>
        <extracomment>&quot;Check version :&quot; is the step&apos;s own name: keep it as it stands.</extracomment>
        <translation>Check version : eine andere Aktualisierung von %1 läuft bereits; nichts wurde geändert</translation>
    </message>
    <message>
        <source>cannot create a file in %1: %2</source>
        <translation>kann keine Datei in %1 anlegen: %2</translation>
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
        <source>Restart : the new program could not be started; it is in place at %1</source>
        <translation>Neustart : das neue Programm konnte nicht gestartet werden; es liegt bereit unter %1</translation>
    </message>
    <message>
        <source>%1 belongs to another user, and only its owner may replace it in the folder %2</source>
        <translation>%1 gehört einem anderen Benutzer, und nur dessen Eigentümer darf es im Ordner %2 ersetzen</translation>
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
