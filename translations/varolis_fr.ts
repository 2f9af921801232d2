<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Usage : varolis [--help | --version]

Lit le code des couleurs des résistances à quatre anneaux. Cliquez sur une
couleur dans chaque colonne de la fenêtre : l&apos;anneau est peint sur la
résistance, et sa valeur et sa tolérance sont écrites au-dessus. Le lien
« About » décrit le programme installé.

Options :
  -h, --help     affiche cette aide et quitte
      --version  affiche la version du programme et quitte

Sans option, le programme ouvre sa fenêtre ; il lui faut un affichage
(DISPLAY ou WAYLAND_DISPLAY).
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (see &apos;varolis --help&apos;)</source>
        <translation>option inconnue « %1 » (voir « varolis --help »)</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (see &apos;varolis --help&apos;)</source>
        <translation>argument inattendu « %1 » (voir « varolis --help »)</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>impossible d&apos;écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>cannot open a display (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>impossible d&apos;ouvrir un affichage (DISPLAY et WAYLAND_DISPLAY ne sont pas définies)</translation>
    </message>
</context>
<context>
    <name>varolis::SelectionWords</name>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>gold</source>
        <extracomment>The colour of a band (the metal), not the conjunction.</extracomment>
        <translation>or</translation>
    </message>
    <message>
        <source>silver</source>
        <extracomment>The colour of a band (the metal).</extracomment>
        <translation>argent</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The colour of a missing band: a three-band code has no tolerance band.</extracomment>
        <translation>aucune</translation>
    </message>
    <message numerus="yes">
        <source>%1 ohms</source>
        <extracomment>The value for a screen reader; %1 is the number, written with the locale&apos;s decimal separator.</extracomment>
        <translation>
            <numerusform>%1 ohm</numerusform>
            <numerusform>%1 ohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kilohms</source>
        <extracomment>The value for a screen reader; %1 is the number, written with the locale&apos;s decimal separator.</extracomment>
        <translation>
            <numerusform>%1 kilohm</numerusform>
            <numerusform>%1 kilohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 megohms</source>
        <extracomment>The value for a screen reader; %1 is the number, written with the locale&apos;s decimal separator.</extracomment>
        <translation>
            <numerusform>%1 mégohm</numerusform>
            <numerusform>%1 mégohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, plus or minus %n percent</source>
        <extracomment>The tolerance after the spoken value: &quot;4,7 kilohms, plus or minus 5 percent&quot;.</extracomment>
        <translation>
            <numerusform>%1, plus ou moins %n pour cent</numerusform>
            <numerusform>%1, plus ou moins %n pour cent</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A colour cell&apos;s tool tip: its colour, then what it selects (&quot;Yellow — ×10 k&quot;).</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>not used here</source>
        <translation>non utilisé ici</translation>
    </message>
</context>
<context>
    <name>varolis::TForm1</name>
    <message>
        <source>First digit</source>
        <translation>Premier chiffre</translation>
    </message>
    <message>
        <source>Second digit</source>
        <translation>Deuxième chiffre</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplicateur</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A colour cell for a screen reader: the column, then the colour (&quot;First digit: red&quot;).</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>shows the colour only</source>
        <translation>montre seulement la couleur</translation>
    </message>
    <message>
        <source>%1 band: %2</source>
        <extracomment>A band on the resistor for a screen reader: its column, then its colour (&quot;First digit band: red&quot;).</extracomment>
        <translation>%1, anneau : %2</translation>
    </message>
    <message>
        <source>Copy value</source>
        <translation>Copier la valeur</translation>
    </message>
    <message>
        <source>Copy value in ohms</source>
        <translation>Copier la valeur en ohms</translation>
    </message>
    <message>
        <source>Copy colours</source>
        <translation>Copier les couleurs</translation>
    </message>
    <message>
        <source>Find colours for a value…</source>
        <translation>Trouver les couleurs d&apos;une valeur…</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The context menu&apos;s command that opens the About box.</extracomment>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>varolis::TFormInternetUpdate</name>
    <message>
        <source>Check version : another update of %1 is already running; nothing was changed</source>
        <extracomment>&quot;Check version :&quot; is the step&apos;s own name: keep it as it stands.</extracomment>
        <translation>Check version : une autre mise à jour de %1 est déjà en cours ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>cannot create a file in %1: %2</source>
        <translation>impossible de créer un fichier dans %1 : %2</translation>
    </message>
    <message>
        <source>%1 changed since the question (now %2); nothing was replaced</source>
        <translation>%1 a changé depuis la question (maintenant %2) ; rien n&apos;a été remplacé</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrage</translation>
    </message>
    <message>
        <source>Restart : the new program could not be started; it is in place at %1</source>
        <translation>Redémarrage : le nouveau programme n&apos;a pas pu être lancé ; il est en place dans %1</translation>
    </message>
    <message>
        <source>%1 belongs to another user, and only its owner may replace it in the folder %2</source>
        <translation>%1 appartient à un autre utilisateur, et seul son propriétaire peut le remplacer dans le dossier %2</translation>
    </message>
</context>
<context>
    <name>varolis::TResistorDrawing</name>
    <message>
        <source>Band %1: %2</source>
        <extracomment>A band of the drawing for a screen reader: its place, then its colour (&quot;Band 1: yellow&quot;).</extracomment>
        <translation>Anneau %1 : %2</translation>
    </message>
</context>
</TS>
