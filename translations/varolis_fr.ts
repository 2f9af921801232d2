<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>FaultWords</name>
    <message>
        <source>refused (%1)</source>
        <translation>refusé (%1)</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>impossible d&apos;ouvrir %1</translation>
    </message>
    <message>
        <source>cannot examine %1</source>
        <translation>impossible d&apos;examiner %1</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>impossible de lire %1</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>impossible de créer %1</translation>
    </message>
    <message>
        <source>cannot add files to the folder %1</source>
        <translation>impossible d&apos;ajouter des fichiers au dossier %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>cannot write %1 through to the disk</source>
        <translation>impossible d&apos;écrire %1 jusqu&apos;au disque</translation>
    </message>
    <message>
        <source>cannot set the permissions of %1</source>
        <translation>impossible de fixer les droits de %1</translation>
    </message>
    <message>
        <source>cannot rename %1 to %2</source>
        <translation>impossible de renommer %1 en %2</translation>
    </message>
    <message>
        <source>cannot link %1 to %2</source>
        <translation>impossible de lier %1 à %2</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2</source>
        <translation>impossible de copier %1 vers %2</translation>
    </message>
    <message>
        <source>cannot delete %1</source>
        <translation>impossible de supprimer %1</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>impossible de verrouiller %1</translation>
    </message>
    <message>
        <source>cannot start %1</source>
        <translation>impossible de démarrer %1</translation>
    </message>
    <message>
        <source>cannot fetch from %1</source>
        <translation>impossible de télécharger depuis %1</translation>
    </message>
    <message>
        <source>the transfer from %1 failed</source>
        <translation>le transfert depuis %1 a échoué</translation>
    </message>
    <message>
        <source>no trusted key</source>
        <translation>aucune clé de confiance</translation>
    </message>
    <message>
        <source>bad trusted key</source>
        <translation>clé de confiance invalide</translation>
    </message>
    <message>
        <source>no signature</source>
        <translation>aucune signature</translation>
    </message>
    <message>
        <source>damaged signature</source>
        <translation>signature endommagée</translation>
    </message>
    <message>
        <source>legacy signature</source>
        <translation>signature d&apos;ancien format</translation>
    </message>
    <message>
        <source>untrusted key</source>
        <translation>clé non approuvée</translation>
    </message>
    <message>
        <source>bad signature</source>
        <translation>signature invalide</translation>
    </message>
    <message>
        <source>bad trusted comment</source>
        <translation>commentaire de confiance invalide</translation>
    </message>
    <message>
        <source>signed for another program</source>
        <translation>signé pour un autre programme</translation>
    </message>
    <message>
        <source>signed for another version</source>
        <translation>signé pour une autre version</translation>
    </message>
    <message>
        <source>file version differs</source>
        <translation>la version du fichier diffère</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <translation>c&apos;est un tube nommé</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>c&apos;est un socket</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>c&apos;est un périphérique</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>il est trop grand</translation>
    </message>
    <message>
        <source>the file ends too soon</source>
        <translation>le fichier se termine trop tôt</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>aucune adresse</translation>
    </message>
    <message>
        <source>not an http or https address</source>
        <translation>pas une adresse http ou https</translation>
    </message>
    <message>
        <source>the server did not answer</source>
        <translation>le serveur n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>the server stopped sending</source>
        <translation>le serveur a cessé d&apos;envoyer</translation>
    </message>
    <message>
        <source>the server sent less than it announced</source>
        <translation>le serveur a envoyé moins qu&apos;annoncé</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>trop de redirections</translation>
    </message>
    <message>
        <source>redirect from https to http refused</source>
        <translation>redirection de https vers http refusée</translation>
    </message>
    <message>
        <source>redirect to an address that is not http or https</source>
        <translation>redirection vers une adresse qui n&apos;est ni http ni https</translation>
    </message>
    <message>
        <source>larger than the update accepts</source>
        <translation>plus grand que ce que la mise à jour accepte</translation>
    </message>
    <message>
        <source>the server sent an invalid Content-Length &quot;%1&quot;</source>
        <translation>le serveur a envoyé un Content-Length invalide « %1 »</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What could not be done, then why: &quot;cannot open /opt/varolis: Permission denied&quot;.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>cannot prepare the new program: %1</source>
        <translation>impossible de préparer le nouveau programme : %1</translation>
    </message>
    <message>
        <source>cannot keep the old program: %1</source>
        <translation>impossible de conserver l&apos;ancien programme : %1</translation>
    </message>
    <message>
        <source>cannot put the new program in place: %1</source>
        <translation>impossible de mettre le nouveau programme en place : %1</translation>
    </message>
    <message>
        <source>; %1 is left over (%2)</source>
        <translation> ; %1 est resté (%2)</translation>
    </message>
    <message>
        <source>; the old program could not be put back either (%1): rename %2 to %3</source>
        <extracomment>%1 says why the undo failed; %2 is where the old program is now, %3 its own name.</extracomment>
        <translation> ; l&apos;ancien programme n&apos;a pas pu être remis en place non plus (%1) : renommez %2 en %3</translation>
    </message>
    <message>
        <source>%1 changed since the question; nothing was replaced</source>
        <translation>%1 a changé depuis la question ; rien n&apos;a été remplacé</translation>
    </message>
    <message>
        <source>%1 belongs to another user, and only its owner may replace it in this folder</source>
        <translation>%1 appartient à un autre utilisateur, et seul son propriétaire peut le remplacer dans ce dossier</translation>
    </message>
    <message>
        <source>other users can write in the folder %1, so they could change the program; nothing was changed</source>
        <translation>d&apos;autres utilisateurs peuvent écrire dans le dossier %1 et pourraient donc modifier le programme ; rien n&apos;a été changé</translation>
    </message>
    <message>
        <source>only its owner may replace it in this folder</source>
        <translation>seul son propriétaire peut le remplacer dans ce dossier</translation>
    </message>
    <message>
        <source>other users can write in the folder</source>
        <translation>d&apos;autres utilisateurs peuvent écrire dans le dossier</translation>
    </message>
    <message>
        <source>changed since the question</source>
        <translation>a changé depuis la question</translation>
    </message>
    <message>
        <source>cannot store the data: %1</source>
        <translation>impossible d&apos;enregistrer les données : %1</translation>
    </message>
</context>
<context>
    <name>varolis::CommandLine</name>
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
        <translation>Usage : varolis [--help | --version | --find [VALEUR] | --combine [VALEUR]]

Lit le code des couleurs des résistances à quatre anneaux. Cliquez sur une
couleur dans chaque colonne de la fenêtre : l&apos;anneau est peint sur la
résistance, et sa valeur et sa tolérance sont écrites au-dessus. Le lien
« About » décrit le programme installé.

La recherche du code des couleurs fait le chemin inverse : tapez une valeur
(4k7, 4,7 kOhm, 470R, 10 Ohm +/-5%) et elle montre les couleurs d&apos;un code
de 3 à 6 anneaux, la série E qui contient la valeur ou les valeurs normalisées
les plus proches, et la plage de tolérance. Ouvrez-la avec Ctrl+F, ou par le
menu contextuel de la fenêtre (bouton droit, touche Menu ou Maj+F10). Dans la
fenêtre, Ctrl+C copie la valeur telle qu&apos;affichée, Ctrl+Alt+C la valeur en
ohms et Ctrl+Maj+C les couleurs.

La fenêtre des pièces normalisées (Ctrl+P) trouve les pièces d&apos;une série
(E3 à E192, ou votre propre liste) qui composent une valeur en série et en
parallèle, et les paires d&apos;un diviseur de tension, chacune avec son écart
et son pire cas.

Options :
  -h, --help          affiche cette aide et quitte
      --version       affiche la version du programme et quitte
      --find [VALEUR] ouvre seule la recherche du code des couleurs, VALEUR tapée
      --combine [VALEUR]
                      ouvre seule la fenêtre des pièces normalisées, VALEUR à composer

Sinon, le programme ouvre sa fenêtre ; il lui faut un affichage
(DISPLAY ou WAYLAND_DISPLAY).
</translation>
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
    <message>
        <source>%1 — %2</source>
        <extracomment>A colour cell&apos;s tool tip: its colour, then what it selects (&quot;Yellow — ×10 k&quot;).</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>not used here</source>
        <translation>non utilisé ici</translation>
    </message>
    <message numerus="yes">
        <source>%1 gigohms</source>
        <extracomment>The value for a screen reader; %1 is the number, written with the locale&apos;s decimal separator.</extracomment>
        <translation>
            <numerusform>%1 gigohm</numerusform>
            <numerusform>%1 gigohms</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, plus or minus %2 percent</source>
        <extracomment>The tolerance after the spoken value: &quot;4,7 kilohms, plus or minus 5 percent&quot;; %2 is the number of percent.</extracomment>
        <translation>%1, plus ou moins %2 pour cent</translation>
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
    <message>
        <source>Right-click for more: copy the value or the colours, find the colours of a value (Ctrl+F)</source>
        <translation>Clic droit pour plus : copier la valeur ou les couleurs, trouver les couleurs d&apos;une valeur (Ctrl+F)</translation>
    </message>
    <message>
        <source>Standard parts…</source>
        <translation>Pièces normalisées…</translation>
    </message>
</context>
<context>
    <name>varolis::TFormColourCode</name>
    <message>
        <source>&amp;First digit:</source>
        <translation>&amp;Premier chiffre :</translation>
    </message>
    <message>
        <source>First digit</source>
        <translation>Premier chiffre</translation>
    </message>
    <message>
        <source>&amp;Second digit:</source>
        <translation>&amp;Deuxième chiffre :</translation>
    </message>
    <message>
        <source>Second digit</source>
        <translation>Deuxième chiffre</translation>
    </message>
    <message>
        <source>T&amp;hird digit:</source>
        <translation>T&amp;roisième chiffre :</translation>
    </message>
    <message>
        <source>Third digit</source>
        <translation>Troisième chiffre</translation>
    </message>
    <message>
        <source>&amp;Multiplier:</source>
        <translation>&amp;Multiplicateur :</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplicateur</translation>
    </message>
    <message>
        <source>A resistance is never negative.</source>
        <translation>Une résistance n&apos;est jamais négative.</translation>
    </message>
    <message>
        <source>Use one multiplier letter only (R, k, M or G).</source>
        <translation>N&apos;utilisez qu&apos;une lettre de multiplicateur (R, k, M ou G).</translation>
    </message>
    <message>
        <source>Use one decimal mark only: 4.7k or 4k7, not both.</source>
        <translation>N&apos;utilisez qu&apos;un séparateur décimal : 4,7k ou 4k7, pas les deux.</translation>
    </message>
    <message>
        <source>%1 is finer than a milliohm: no colour code gives it.</source>
        <extracomment>%1 is a value such as 1,23456 Ω</extracomment>
        <translation>%1 est plus fin qu&apos;un milliohm : aucun code de couleurs ne le donne.</translation>
    </message>
    <message>
        <source>Values go to the milliohm (0.001 Ω) and no finer.</source>
        <translation>Les valeurs vont jusqu&apos;au milliohm (0,001 Ω), pas plus fin.</translation>
    </message>
    <message>
        <source>This value is too large.</source>
        <translation>Cette valeur est trop grande.</translation>
    </message>
    <message>
        <source>“%1” may group thousands (%2) or be the decimal mark (%3): write the value without it, or with the other mark.</source>
        <extracomment>%1 is the mark typed (&quot;,&quot; or &quot;.&quot;); %2 and %3 are the two values it may mean</extracomment>
        <translation>« %1 » peut séparer les milliers (%2) ou être le séparateur décimal (%3) : écrivez la valeur sans lui, ou avec l&apos;autre signe.</translation>
    </message>
    <message>
        <source>After ± write the tolerance in percent, like ±5%.</source>
        <translation>Après ±, écrivez la tolérance en pour cent, comme ±5 %.</translation>
    </message>
    <message>
        <source>%1 has more significant digits than a %2-band code carries.</source>
        <translation>%1 a plus de chiffres significatifs qu&apos;un code à %2 anneaux n&apos;en porte.</translation>
    </message>
    <message>
        <source>%1 is too small for a %2-band code: its smallest multiplier is pink (×0.001).</source>
        <translation>%1 est trop petite pour %2 anneaux : le plus petit multiplicateur est rose (×0,001).</translation>
    </message>
    <message>
        <source>%1 is too large for a %2-band code: its largest multiplier is white (×10⁹).</source>
        <translation>%1 est trop grande pour %2 anneaux : le plus grand multiplicateur est blanc (×10⁹).</translation>
    </message>
    <message>
        <source>%1 has no %2-band code with these choices.</source>
        <translation>%1 n&apos;a pas de code à %2 anneaux avec ces choix.</translation>
    </message>
    <message>
        <source>The main window&apos;s tolerances are gold (%1) and silver (%2).</source>
        <translation>Les tolérances de la fenêtre principale sont or (%1) et argent (%2).</translation>
    </message>
    <message>
        <source>The main window reads two significant digits.</source>
        <translation>La fenêtre principale lit deux chiffres significatifs.</translation>
    </message>
    <message>
        <source>The main window reads 10 Ω to 990 MΩ.</source>
        <translation>La fenêtre principale lit de 10 Ω à 990 MΩ.</translation>
    </message>
    <message>
        <source>megohms</source>
        <extracomment>a reading of &quot;10m&quot;: the m read as mega</extracomment>
        <translation>mégohms</translation>
    </message>
    <message>
        <source>SMD 3-digit code</source>
        <translation>code CMS à 3 chiffres</translation>
    </message>
    <message>
        <source>SMD 4-digit code</source>
        <translation>code CMS à 4 chiffres</translation>
    </message>
    <message>
        <source>EIA-96 code</source>
        <translation>code EIA-96</translation>
    </message>
    <message>
        <source>letter code</source>
        <translation>code à lettres</translation>
    </message>
    <message>
        <source>From the other end these colours are no code: none starts with gold or silver.</source>
        <translation>Lues depuis l&apos;autre extrémité, ces couleurs ne forment aucun code : aucun ne commence par or ou argent.</translation>
    </message>
    <message>
        <source>From the other end these colours are no code.</source>
        <translation>Lues depuis l&apos;autre extrémité, ces couleurs ne forment aucun code.</translation>
    </message>
    <message>
        <source>No code starts with gold or silver: from the other end these colours are %1.</source>
        <translation>Aucun code ne commence par or ou argent : depuis l&apos;autre extrémité, ces couleurs donnent %1.</translation>
    </message>
    <message>
        <source>These colours are no code this way; from the other end they are %1.</source>
        <translation>Dans ce sens, ces couleurs ne forment aucun code ; depuis l&apos;autre extrémité, elles donnent %1.</translation>
    </message>
    <message>
        <source>From the other end: %1; either end may be the first.</source>
        <translation>Depuis l&apos;autre extrémité : %1 ; l&apos;une ou l&apos;autre extrémité peut être la première.</translation>
    </message>
    <message>
        <source>Colour code finder</source>
        <translation>Recherche du code des couleurs</translation>
    </message>
    <message>
        <source>4k7, 4.7 kΩ, 470R …</source>
        <translation>4k7, 4,7 kΩ, 470R …</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Reads as:</source>
        <translation>Se lit :</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Anneaux</translation>
    </message>
    <message>
        <source>%1 bands</source>
        <translation>%1 anneaux</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Coefficient de température</translation>
    </message>
    <message>
        <source>%1 %2 ppm/K</source>
        <translation>%1 %2 ppm/K</translation>
    </message>
    <message>
        <source>Show in main window</source>
        <translation>Afficher dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Valeur :</translation>
    </message>
    <message>
        <source>&amp;Bands:</source>
        <translation>&amp;Anneaux :</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>&amp;Tolérance :</translation>
    </message>
    <message>
        <source>C&amp;oefficient:</source>
        <translation>C&amp;oefficient :</translation>
    </message>
    <message>
        <source>Markings:</source>
        <translation>Marquages :</translation>
    </message>
    <message>
        <source>&amp;%1 %2 (%3)</source>
        <extracomment>a reading of the value field: its key, the value, what it was read as</extracomment>
        <translation>&amp;%1 %2 (%3)</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valeur</translation>
    </message>
    <message>
        <source>Copy the %1 %2</source>
        <extracomment>%1 is the kind of marking, %2 the marking itself</extracomment>
        <translation>Copier le %1 %2</translation>
    </message>
    <message>
        <source>%1 %2, copy</source>
        <translation>%1 %2, copier</translation>
    </message>
    <message>
        <source>black: the single band of a zero-ohm link</source>
        <translation>noir : l&apos;anneau unique d&apos;un strap de zéro ohm</translation>
    </message>
    <message>
        <source>Choose 5 or 6 bands.</source>
        <translation>Choisissez 5 ou 6 anneaux.</translation>
    </message>
    <message>
        <source>%1 = %2 … %3 %4</source>
        <extracomment>the tolerance range: value and tolerance = lowest … highest value, in one unit</extracomment>
        <translation>%1 = %2 … %3 %4</translation>
    </message>
    <message>
        <source>Standard value of E%1.</source>
        <translation>Valeur normalisée de la série E%1.</translation>
    </message>
    <message>
        <source>E%1: %2</source>
        <translation>E%1 : %2</translation>
    </message>
    <message>
        <source>Nearest E%1 value above: %2</source>
        <translation>Valeur E%1 la plus proche au-dessus : %2</translation>
    </message>
    <message>
        <source>Nearest E%1 value below: %2</source>
        <translation>Valeur E%1 la plus proche en dessous : %2</translation>
    </message>
    <message>
        <source>In no E-series. Nearest E24 and E96 values:</source>
        <translation>Dans aucune série E. Valeurs E24 et E96 les plus proches :</translation>
    </message>
    <message>
        <source>In no E-series.</source>
        <translation>Dans aucune série E.</translation>
    </message>
    <message>
        <source>Type a value first.</source>
        <translation>Tapez d&apos;abord une valeur.</translation>
    </message>
    <message>
        <source>Sets the main window&apos;s four bands to this value.</source>
        <translation>Règle les quatre anneaux de la fenêtre principale sur cette valeur.</translation>
    </message>
    <message>
        <source>milliohms</source>
        <extracomment>a reading of &quot;10m&quot;: the m read as milli</extracomment>
        <translation>milliohms</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>couleurs</translation>
    </message>
    <message>
        <source>“%1” is no multiplier: use R or E (ohms), m, k, M or G.</source>
        <extracomment>%1 is the letter the user typed</extracomment>
        <translation>« %1 » n&apos;est pas un multiplicateur : utilisez R ou E (ohms), m, k, M ou G.</translation>
    </message>
    <message>
        <source>Write the value without a power of ten (4700, not 4.7e3); for ohms write R (4R7) or E after the number (47E).</source>
        <translation>Écrivez la valeur sans puissance de dix (4700, pas 4,7e3) ; pour les ohms, écrivez R (4R7) ou E après le nombre (47E).</translation>
    </message>
    <message>
        <source>This is not a resistance or a colour code: write it like 4700, 4k7, 4.7 kΩ, 472 or yellow violet red gold.</source>
        <translation>Ce n&apos;est ni une résistance ni un code de couleurs : écrivez-la comme 4700, 4k7, 4,7 kΩ, 472 ou jaune violet rouge or.</translation>
    </message>
    <message>
        <source>3 bands carry no tolerance band: the %1 typed needs 4 bands or more.</source>
        <extracomment>%1 is the tolerance typed with the value, such as ±5%</extracomment>
        <translation>3 anneaux ne portent pas d&apos;anneau de tolérance : les %1 tapés demandent 4 anneaux ou plus.</translation>
    </message>
    <message>
        <source>The %1 typed is the tolerance of 3 bands, which carry no tolerance band.</source>
        <translation>Les %1 tapés sont la tolérance de 3 anneaux, qui ne portent pas d&apos;anneau de tolérance.</translation>
    </message>
    <message>
        <source>No tolerance band is %1: the code shows %2.</source>
        <extracomment>%1 is the tolerance typed with the value, %2 the one the code shows</extracomment>
        <translation>Aucun anneau de tolérance ne vaut %1 : le code montre %2.</translation>
    </message>
    <message>
        <source>Type a value, a marking or colours, for example 4k7, 472 or yellow violet red gold.</source>
        <translation>Tapez une valeur, un marquage ou des couleurs, par exemple 4k7, 472 ou jaune violet rouge or.</translation>
    </message>
    <message>
        <source>“%1” is no colour of the code.</source>
        <extracomment>%1 is a word of the text that is no colour name</extracomment>
        <translation>« %1 » n&apos;est pas une couleur du code.</translation>
    </message>
    <message>
        <source>A colour code has 3 to 6 bands, or one black band for a zero-ohm link.</source>
        <translation>Un code de couleurs a 3 à 6 anneaux, ou un anneau noir pour un strap de zéro ohm.</translation>
    </message>
    <message>
        <source>These colours are no code, from either end.</source>
        <translation>Ces couleurs ne forment aucun code, d&apos;un côté comme de l&apos;autre.</translation>
    </message>
    <message>
        <source>From the other end: %1, a value not made at that tolerance; this end is likely.</source>
        <extracomment>%1 the value read from the other end</extracomment>
        <translation>Depuis l&apos;autre extrémité : %1, une valeur qu&apos;on ne fabrique pas à cette tolérance ; ce sens est le plus probable.</translation>
    </message>
    <message>
        <source>From the other end: %1, a far rarer tolerance; this end is likely.</source>
        <extracomment>%1 the value read from the other end</extracomment>
        <translation>Depuis l&apos;autre extrémité : %1, une tolérance bien plus rare ; ce sens est le plus probable.</translation>
    </message>
    <message>
        <source>Read from the wrong end? From the other end: %1, a usual part; %2 is not made at that tolerance.</source>
        <extracomment>%1 the value read from the other end, %2 the value as read</extracomment>
        <translation>Lu dans le mauvais sens ? Depuis l&apos;autre extrémité : %1, un composant courant ; %2 ne se fabrique pas à cette tolérance.</translation>
    </message>
    <message>
        <source>Read from the wrong end? From the other end: %1, a far more common part than %2.</source>
        <extracomment>%1 the value read from the other end, %2 the value as read</extracomment>
        <translation>Lu dans le mauvais sens ? Depuis l&apos;autre extrémité : %1, un composant bien plus courant que %2.</translation>
    </message>
    <message>
        <source>From the other end: %1, a usual part too; either end may be the first.</source>
        <translation>Depuis l&apos;autre extrémité : %1, un composant courant lui aussi ; l&apos;une ou l&apos;autre extrémité peut être la première.</translation>
    </message>
    <message>
        <source>Correct the value first.</source>
        <translation>Corrigez d&apos;abord la valeur.</translation>
    </message>
    <message>
        <source>Make it from standard parts…</source>
        <translation>La composer de pièces normalisées…</translation>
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
        <source>%1 changed since the question (now %2); nothing was replaced</source>
        <translation>%1 a changé depuis la question (maintenant %2) ; rien n&apos;a été remplacé</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrage</translation>
    </message>
    <message>
        <source>The update stopped at an error that gives no description.</source>
        <translation>La mise à jour s&apos;est arrêtée sur une erreur sans description.</translation>
    </message>
    <message>
        <source>Restart : %1; the new program is in place at %2</source>
        <translation>Redémarrage : %1 ; le nouveau programme est en place dans %2</translation>
    </message>
    <message>
        <source>Compare versions : %1 is older than the running %2; nothing was changed</source>
        <extracomment>&quot;Compare versions :&quot; is the step&apos;s own name: keep it as it stands.</extracomment>
        <translation>Compare versions : la version %1 est antérieure à la version %2 en cours d&apos;exécution ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>needs DLLs this folder does not hold: %1 — install the new version with its installer</source>
        <extracomment>%1 lists the DLLs, such as &quot;Qt6Core.dll, libstdc++-6.dll&quot;</extracomment>
        <translation>il faut des DLL que ce dossier ne contient pas : %1 — installez la nouvelle version avec son programme d&apos;installation</translation>
    </message>
</context>
<context>
    <name>varolis::TFormStandardParts</name>
    <message>
        <source>Value to make</source>
        <translation>Valeur à composer</translation>
    </message>
    <message>
        <source>Your parts</source>
        <translation>Vos pièces</translation>
    </message>
    <message>
        <source>Lowest part value</source>
        <translation>Plus petite valeur de pièce</translation>
    </message>
    <message>
        <source>Highest part value</source>
        <translation>Plus grande valeur de pièce</translation>
    </message>
    <message>
        <source>Values left out</source>
        <translation>Valeurs exclues</translation>
    </message>
    <message>
        <source>Input voltage</source>
        <translation>Tension d&apos;entrée</translation>
    </message>
    <message>
        <source>Output voltage or ratio</source>
        <translation>Tension de sortie ou rapport</translation>
    </message>
    <message>
        <source>Lowest total or current</source>
        <translation>Plus petit total ou courant</translation>
    </message>
    <message>
        <source>Highest total or current</source>
        <translation>Plus grand total ou courant</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Worst case</source>
        <translation>Pire cas</translation>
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
        <translation>Vs</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Courant</translation>
    </message>
    <message>
        <source>Worst-case Vout</source>
        <translation>Vs au pire cas</translation>
    </message>
    <message>
        <source>My own parts</source>
        <translation>Mes propres pièces</translation>
    </message>
    <message>
        <source>Standard parts</source>
        <translation>Pièces normalisées</translation>
    </message>
    <message>
        <source>5k, 3,3 kΩ …</source>
        <translation>5k, 3,3 kΩ …</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>10k, 22k, 4k7 … one a line or with commas</source>
        <translation>10k, 22k, 4k7 … une par ligne ou séparées par des virgules</translation>
    </message>
    <message>
        <source>Largest number of parts</source>
        <translation>Nombre maximal de pièces</translation>
    </message>
    <message>
        <source>1 part</source>
        <translation>1 pièce</translation>
    </message>
    <message>
        <source>up to %1 parts</source>
        <translation>jusqu&apos;à %1 pièces</translation>
    </message>
    <message>
        <source>Output given as</source>
        <translation>Sortie donnée en</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>volts</translation>
    </message>
    <message>
        <source>ratio</source>
        <translation>rapport</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Total resistance</source>
        <translation>Résistance totale</translation>
    </message>
    <message>
        <source>Parts per leg</source>
        <translation>Pièces par branche</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Copy &amp;all</source>
        <translation>Tout &amp;copier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Valeur :</translation>
    </message>
    <message>
        <source>&amp;Parts:</source>
        <translation>&amp;Pièces :</translation>
    </message>
    <message>
        <source>&amp;Input:</source>
        <translation>&amp;Entrée :</translation>
    </message>
    <message>
        <source>O&amp;utput:</source>
        <translation>So&amp;rtie :</translation>
    </message>
    <message>
        <source>&amp;Limit:</source>
        <translation>&amp;Limite :</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>between the two ends of a range</extracomment>
        <translation>à</translation>
    </message>
    <message>
        <source>&amp;Between:</source>
        <translation>E&amp;ntre :</translation>
    </message>
    <message>
        <source>Parts per l&amp;eg:</source>
        <translation>Pièces par &amp;branche :</translation>
    </message>
    <message>
        <source>Co&amp;mbination</source>
        <extracomment>the tab that makes a value of several parts</extracomment>
        <translation>Co&amp;mbinaison</translation>
    </message>
    <message>
        <source>&amp;Divider</source>
        <extracomment>the tab of the voltage divider</extracomment>
        <translation>&amp;Diviseur</translation>
    </message>
    <message>
        <source>&amp;Series:</source>
        <translation>&amp;Série :</translation>
    </message>
    <message>
        <source>&amp;Your parts:</source>
        <translation>V&amp;os pièces :</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>Pla&amp;ge :</translation>
    </message>
    <message>
        <source>Leave &amp;out:</source>
        <translation>E&amp;xclure :</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>&amp;Tolérance :</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>No answer within the range.</source>
        <translation>Aucune réponse dans la plage.</translation>
    </message>
    <message>
        <source>The best of %1 part values, closest first:</source>
        <translation>Les meilleures parmi %1 valeurs de pièces, la plus proche d&apos;abord :</translation>
    </message>
    <message>
        <source>The best pairs of %1 part values, closest ratio first:</source>
        <translation>Les meilleures paires parmi %1 valeurs de pièces, le rapport le plus proche d&apos;abord :</translation>
    </message>
    <message>
        <source>%1 from Vin to Vout, %2 from Vout to 0 V</source>
        <extracomment>a divider in words: %1 the upper leg, %2 the lower</extracomment>
        <translation>%1 de Ve à Vs, %2 de Vs à 0 V</translation>
    </message>
    <message>
        <source>Drawing of the chosen answer</source>
        <translation>Schéma de la réponse choisie</translation>
    </message>
    <message>
        <source>Colour code of %1</source>
        <translation>Code des couleurs de %1</translation>
    </message>
    <message>
        <source>The value</source>
        <translation>La valeur</translation>
    </message>
    <message>
        <source>The lowest part</source>
        <translation>La plus petite pièce</translation>
    </message>
    <message>
        <source>The highest part</source>
        <translation>La plus grande pièce</translation>
    </message>
    <message>
        <source>The values left out</source>
        <translation>Les valeurs exclues</translation>
    </message>
    <message>
        <source>The input voltage</source>
        <translation>La tension d&apos;entrée</translation>
    </message>
    <message>
        <source>The ratio</source>
        <translation>Le rapport</translation>
    </message>
    <message>
        <source>The output voltage</source>
        <translation>La tension de sortie</translation>
    </message>
    <message>
        <source>The lowest total</source>
        <translation>Le plus petit total</translation>
    </message>
    <message>
        <source>The lowest current</source>
        <translation>Le plus petit courant</translation>
    </message>
    <message>
        <source>The highest total</source>
        <translation>Le plus grand total</translation>
    </message>
    <message>
        <source>The highest current</source>
        <translation>Le plus grand courant</translation>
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
        <translation>%1 reste à saisir.</translation>
    </message>
    <message>
        <source>%1 is no value: write it like %2.</source>
        <extracomment>%2 shows how to write it</extracomment>
        <translation>%1 : ce n&apos;est pas une valeur ; écrivez par exemple %2.</translation>
    </message>
    <message>
        <source>%1 must be above 0.</source>
        <translation>%1 : il faut plus de 0.</translation>
    </message>
    <message>
        <source>%1 is too large.</source>
        <translation>%1 : valeur trop grande.</translation>
    </message>
    <message>
        <source>%1 is above the highest.</source>
        <translation>%1 : au-dessus de la limite haute.</translation>
    </message>
    <message>
        <source>The ratio must lie between 0 and 1.</source>
        <translation>Le rapport doit être compris entre 0 et 1.</translation>
    </message>
    <message>
        <source>The output voltage must lie between 0 and the input voltage.</source>
        <translation>La tension de sortie doit être comprise entre 0 et la tension d&apos;entrée.</translation>
    </message>
    <message>
        <source>Type or paste your parts&apos; values, one a line or with commas between.</source>
        <translation>Tapez ou collez les valeurs de vos pièces, une par ligne ou séparées par des virgules.</translation>
    </message>
    <message>
        <source>No part of the series lies in the range.</source>
        <translation>Aucune pièce de la série dans la plage.</translation>
    </message>
    <message>
        <source>More than %1 part values: narrow the range.</source>
        <translation>Plus de %1 valeurs de pièces : réduisez la plage.</translation>
    </message>
    <message>
        <source>%1 (no value)</source>
        <translation>%1 (pas une valeur)</translation>
    </message>
    <message>
        <source>%1 (0 Ω)</source>
        <translation>%1 (0 Ω)</translation>
    </message>
    <message>
        <source>%1 (too large)</source>
        <translation>%1 (trop grande)</translation>
    </message>
    <message>
        <source>%1 (milliohms or megohms?)</source>
        <translation>%1 (milliohms ou mégohms ?)</translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <extracomment>the pieces of a list of values that give no part, each with why</extracomment>
        <translation>Non utilisées : %1.</translation>
    </message>
    <message>
        <source>%1 has a small m: milliohms or megohms? Write %2 for a milliohm, 1M for a megohm.</source>
        <extracomment>%2 is a milliohm written as a number, &quot;0,001&quot;</extracomment>
        <translation>%1 : un m minuscule, milliohms ou mégohms ? Écrivez %2 pour un milliohm, 1M pour un mégohm.</translation>
    </message>
</context>
<context>
    <name>varolis::TNetworkDrawing</name>
    <message>
        <source>Vin</source>
        <extracomment>the divider&apos;s input terminal</extracomment>
        <translation>Ve</translation>
    </message>
    <message>
        <source>Vout</source>
        <extracomment>the divider&apos;s output terminal</extracomment>
        <translation>Vs</translation>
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
        <translation>Anneau %1 : %2</translation>
    </message>
</context>
</TS>
