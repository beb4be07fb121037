<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ClassResults</name>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; cannot be read as a results list, so it was left as it is and nothing was written.</source>
        <extracomment>The collect command&apos;s report: an earlier results.csv it cannot read is left alone.</extracomment>
        <translation>„%1“ in „%2“ lässt sich nicht als Ergebnisliste lesen; die Datei bleibt, wie sie ist, und nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: %2.</source>
        <extracomment>The collect command&apos;s report: a file of the folder it did not take, and why.
----------
Why a PDF in the results folder was skipped: the program files none alone.</extracomment>
        <translation>Übersprungen: „%1“: %2.</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <extracomment>Why a file was skipped: a link, a folder, a FIFO or a device.</extracomment>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>too large for a record</source>
        <translation>zu groß für einen Eintrag</translation>
    </message>
    <message>
        <source>cut off before its end</source>
        <translation>vor seinem Ende abgeschnitten</translation>
    </message>
    <message>
        <source>not a record of a page</source>
        <translation>kein Eintrag zu einer Seite</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
    <message>
        <source>it names another page, &quot;%1&quot;</source>
        <translation>er nennt eine andere Seite, „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; says it was filed by %2, but it belongs to %3: it is listed under %3.</source>
        <extracomment>The collect command&apos;s report: a record that names an account other than its owner.</extracomment>
        <translation>„%1“ gibt an, von %2 abgelegt worden zu sein, gehört aber %3: Er wird unter %3 aufgeführt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written in &quot;%2&quot;: %3. Collect into a folder of your own instead, with --into FOLDER.</source>
        <extracomment>The collect command&apos;s report: a file it may not replace, and what to do.</extracomment>
        <translation>„%1“ kann in „%2“ nicht geschrieben werden: %3. Sammle stattdessen in einen eigenen Ordner, mit --into ORDNER.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written in &quot;%2&quot;: %3.</source>
        <translation>„%1“ kann in „%2“ nicht geschrieben werden: %3.</translation>
    </message>
    <message>
        <source>The results folder &quot;%1&quot; cannot be opened: %2.</source>
        <extracomment>The collect command&apos;s report: the folder named on its command line cannot be opened.</extracomment>
        <translation>Der Ergebnisordner „%1“ lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>The results folder &quot;%1&quot; cannot be listed: %2. The teacher&apos;s account needs to be in the folder&apos;s group, and the group needs to read it.</source>
        <extracomment>The collect command&apos;s report: the teacher&apos;s account may not list the folder.</extracomment>
        <translation>Der Inhalt des Ergebnisordners „%1“ lässt sich nicht auflisten: %2. Das Konto der Lehrkraft muss zur Gruppe des Ordners gehören, und die Gruppe muss ihn lesen dürfen.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Der Ordner „%1“ lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>not a page or a record</source>
        <translation>weder eine Seite noch ein Eintrag</translation>
    </message>
    <message>
        <source>Collected %1 records and %2 lines into &quot;%3&quot; and &quot;%4&quot; in &quot;%5&quot;.</source>
        <extracomment>The collect command&apos;s report once both files are written.</extracomment>
        <translation>%1 Einträge und %2 Zeilen in „%3“ und „%4“ in „%5“ gesammelt.</translation>
    </message>
    <message>
        <source>diagram</source>
        <extracomment>In the class overview: the pupil skipped the diagram by its hidden shortcut.</extracomment>
        <translation>Schaubild</translation>
    </message>
    <message>
        <source>word fill</source>
        <extracomment>In the class overview: the pupil filled the words by their hidden shortcut.</extracomment>
        <translation>Lückentext</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In the class overview: no hidden shortcut was used.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Class overview</source>
        <translation>Klassenübersicht</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Ordner: %1</translation>
    </message>
    <message>
        <source>Pupils: %1    Pages: %2</source>
        <translation>Schüler: %1    Seiten: %2</translation>
    </message>
    <message>
        <source>Wrong at the first check, blank by blank (number of pupils)</source>
        <extracomment>The class overview&apos;s chart: how many pupils had each blank wrong at the first check.</extracomment>
        <translation>Falsch bei der ersten Prüfung, Lücke für Lücke (Anzahl der Schüler)</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Goes</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Hidden shortcuts</source>
        <translation>Versteckte Abkürzungen</translation>
    </message>
    <message>
        <source>a page without its record</source>
        <translation>eine Seite ohne ihren Eintrag</translation>
    </message>
</context>
<context>
    <name>CupsLibrary</name>
    <message>
        <source>Printing is not installed on this computer: the print system&apos;s library cannot be loaded (%1).</source>
        <comment>%1 is the loader&apos;s own reason, such as a missing file</comment>
        <translation>Auf diesem Computer ist das Drucken nicht eingerichtet: Die Bibliothek des Drucksystems kann nicht geladen werden (%1).</translation>
    </message>
    <message>
        <source>Printing is not installed properly on this computer: the print system&apos;s library %1 lacks %2.</source>
        <comment>%1 is the library&apos;s file, %2 the names of its missing parts</comment>
        <translation>Das Drucken ist auf diesem Computer nicht richtig eingerichtet: In der Bibliothek %1 des Drucksystems fehlt %2.</translation>
    </message>
</context>
<context>
    <name>KeyDerivation</name>
    <message>
        <source>The OpenSSL library libcrypto.so.3 (package libssl3) cannot be loaded: %1</source>
        <translation>Die OpenSSL-Bibliothek libcrypto.so.3 (Paket libssl3) kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>The OpenSSL library %1 lacks PKCS5_PBKDF2_HMAC or EVP_sha256.</source>
        <translation>Der OpenSSL-Bibliothek %1 fehlt PKCS5_PBKDF2_HMAC oder EVP_sha256.</translation>
    </message>
</context>
<context>
    <name>PdfPrintJob</name>
    <message>
        <source>No printer is set up on this computer.</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet.</translation>
    </message>
    <message>
        <source>The page could not be written to %1.</source>
        <translation>Die Seite konnte nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>Die Seite konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>Die Seite konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>The print system of this computer is not running, so no printer can be reached.</source>
        <translation>Das Drucksystem dieses Computers läuft nicht, deshalb ist kein Drucker erreichbar.</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting pages.</source>
        <translation>Der Drucker %1 nimmt keine Seiten an.</translation>
    </message>
    <message>
        <source>The printer %1 is paused.</source>
        <translation>Der Drucker %1 ist angehalten.</translation>
    </message>
    <message>
        <source>The printer %1 could not print the page.</source>
        <translation>Der Drucker %1 konnte die Seite nicht drucken.</translation>
    </message>
    <message>
        <source>The printer %1 took the page but then stopped answering. The page may still come out later, so look at the printer before you try again.</source>
        <extracomment>The print system took the page and then went silent; the program cancelled it as far as it could. %1 is the printer&apos;s name.</extracomment>
        <translation>Der Drucker %1 hat die Seite angenommen, antwortet aber nicht mehr. Die Seite kann später trotzdem noch herauskommen: Schau also am Drucker nach, bevor du es noch einmal versuchst.</translation>
    </message>
    <message>
        <source>The printer does not answer.</source>
        <translation>Der Drucker antwortet nicht.</translation>
    </message>
    <message>
        <source>%1 is a link to another file, so the page was not written there.</source>
        <translation>%1 ist ein Verweis auf eine andere Datei, deshalb wurde die Seite dort nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 is a folder, so the page was not written there.</source>
        <translation>%1 ist ein Ordner, deshalb wurde die Seite dort nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 is not a plain file, so the page was not written there.</source>
        <translation>%1 ist keine gewöhnliche Datei, deshalb wurde die Seite dort nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>PrintPassword</name>
    <message>
        <source>New printing password: </source>
        <translation>Neues Druckpasswort: </translation>
    </message>
    <message>
        <source>The printing password must not be empty; nothing was changed.</source>
        <translation>Das Druckpasswort darf nicht leer sein; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The printing password must not contain a NUL character; nothing was changed.</source>
        <translation>Das Druckpasswort darf kein NUL-Zeichen enthalten; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Type it again: </source>
        <translation>Noch einmal eingeben: </translation>
    </message>
    <message>
        <source>The two passwords differ; nothing was changed.</source>
        <translation>Die beiden Passwörter sind verschieden; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The printing password is set in %1.</source>
        <translation>Das Druckpasswort ist in %1 gespeichert.</translation>
    </message>
    <message>
        <source>Please enter the printing password.</source>
        <extracomment>The prompt of the box where the teacher types the printing password; the next text follows two lines below it.</extracomment>
        <translation>Bitte gib das Druckpasswort ein.</translation>
    </message>
    <message>
        <source>(ask your teacher what the password is if you do not know.)</source>
        <translation>(Wenn du das Passwort nicht kennst, frag deine Lehrerin oder deinen Lehrer.)</translation>
    </message>
    <message>
        <source>The settings have a fault, so nothing can be printed. Please tell your teacher.</source>
        <extracomment>Told instead of asking for the printing password when a settings file has a fault; the faults follow, one a line, each naming its file and setting.</extracomment>
        <translation>Die Einstellungen sind fehlerhaft, daher kann nichts gedruckt werden. Bitte sag es deiner Lehrerin oder deinem Lehrer.</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>That was not right!</source>
        <extracomment>Told when the typed printing password is wrong; the box offers Retry and Cancel.</extracomment>
        <translation>Das war nicht richtig!</translation>
    </message>
    <message>
        <source>NO!</source>
        <translation>NEIN!</translation>
    </message>
    <message>
        <source>%1: the printing password setting is damaged.</source>
        <translation>%1: Die Einstellung für das Druckpasswort ist beschädigt.</translation>
    </message>
    <message>
        <source>HOME is not set, so this user has no settings folder; nothing was changed.</source>
        <translation>HOME ist nicht gesetzt, daher hat dieser Benutzer keinen Ordner für Einstellungen; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The school&apos;s printing password in %1 is in force on this computer, so a password for this user alone would not count; nothing was changed. The school&apos;s password is changed with: sudo tallowmere --set-print-password --system</source>
        <translation>Auf diesem Computer gilt das Druckpasswort der Schule in %1, daher würde ein Passwort nur für diesen Benutzer nicht zählen; es wurde nichts geändert. Das Passwort der Schule wird geändert mit: sudo tallowmere --set-print-password --system</translation>
    </message>
    <message>
        <source>The school&apos;s settings file must be put right first; nothing was changed.</source>
        <translation>Die Einstellungsdatei der Schule muss zuerst berichtigt werden; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The printing password is not valid UTF-8 text; nothing was changed.</source>
        <translation>Das Druckpasswort ist kein gültiger UTF-8-Text; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The printing password must be at least %1 characters long; nothing was changed.</source>
        <translation>Das Druckpasswort muss mindestens %1 Zeichen lang sein; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Nothing can be printed until this is put right:</source>
        <translation>Bis das behoben ist, kann nichts gedruckt werden:</translation>
    </message>
    <message>
        <source>The printing password cannot be checked on this computer, so nothing can be printed. Please tell your teacher.</source>
        <translation>Das Druckpasswort kann auf diesem Computer nicht geprüft werden, daher kann nichts gedruckt werden. Bitte sag es deiner Lehrerin oder deinem Lehrer.</translation>
    </message>
</context>
<context>
    <name>PrintedSummary</name>
    <message>
        <source>The page was not printed.</source>
        <extracomment>Told when the printer or the PDF file refused the page; the reason follows.</extracomment>
        <translation>Die Seite wurde nicht gedruckt.</translation>
    </message>
    <message>
        <source>Printing</source>
        <extracomment>The title of the box that tells of a printing fault.</extracomment>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The page may not have been printed.</source>
        <extracomment>Told when the printer took the page and then fell silent; the reason follows.</extracomment>
        <translation>Die Seite wurde vielleicht nicht gedruckt.</translation>
    </message>
</context>
<context>
    <name>ResultFolder</name>
    <message>
        <source>Well Done!</source>
        <translation>Sehr gut!</translation>
    </message>
    <message>
        <source>not bad at all</source>
        <translation>gar nicht schlecht</translation>
    </message>
    <message>
        <source>a bit more revision</source>
        <translation>noch etwas wiederholen</translation>
    </message>
    <message>
        <source>Please tell your teacher.</source>
        <translation>Bitte sag es deiner Lehrerin oder deinem Lehrer.</translation>
    </message>
    <message>
        <source>The results folder &quot;%1&quot; does not exist.</source>
        <translation>Den Ergebnisordner „%1“ gibt es nicht.</translation>
    </message>
    <message>
        <source>The results folder &quot;%1&quot; is not a folder.</source>
        <translation>Der Ergebnisordner „%1“ ist kein Ordner.</translation>
    </message>
    <message>
        <source>The results folder &quot;%1&quot; cannot be written to.</source>
        <translation>In den Ergebnisordner „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The results folder &quot;%1&quot; is full.</source>
        <translation>Der Ergebnisordner „%1“ ist voll.</translation>
    </message>
    <message>
        <source>The page could not be saved in the results folder &quot;%1&quot;: %2.</source>
        <translation>Die Seite konnte nicht im Ergebnisordner „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The results folder &quot;%1&quot; is shared, but not set up to keep each pupil&apos;s pages from the others: it needs the set-group-ID and sticky bits (chmod 3773).</source>
        <extracomment>Told when the teacher&apos;s shared results folder lacks the set-up that keeps pages safe.</extracomment>
        <translation>Der Ergebnisordner „%1“ wird gemeinsam benutzt, ist aber nicht so eingerichtet, dass die Seiten jedes Schülers vor den anderen sicher sind: Er braucht das Set-Group-ID- und das Sticky-Bit (chmod 3773).</translation>
    </message>
</context>
<context>
    <name>ResultFolderJob</name>
    <message>
        <source>The page could not be written in the results folder &quot;%1&quot;. It may be full.</source>
        <translation>Die Seite konnte nicht in den Ergebnisordner „%1“ geschrieben werden. Vielleicht ist er voll.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1: the setting &quot;%2&quot; is not known; names are case-sensitive (did you mean &quot;%3&quot;?).</source>
        <translation>%1: Die Einstellung „%2“ ist unbekannt; bei den Namen zählt die Groß- und Kleinschreibung (war „%3“ gemeint?).</translation>
    </message>
    <message>
        <source>%1: the setting &quot;%2&quot; is not known (known are %3).</source>
        <extracomment>%3 lists the settings the program knows, each in quotes, separated by commas.</extracomment>
        <translation>%1: Die Einstellung „%2“ ist unbekannt (bekannt sind %3).</translation>
    </message>
    <message>
        <source>%1: the setting &quot;%2&quot; is not known (did you mean &quot;%3&quot;?).</source>
        <translation>%1: Die Einstellung „%2“ ist unbekannt (war „%3“ gemeint?).</translation>
    </message>
    <message>
        <source>%1 is not a plain file, so it is not read.</source>
        <translation>%1 ist keine gewöhnliche Datei und wird daher nicht gelesen.</translation>
    </message>
    <message>
        <source>%1: the setting &quot;%2&quot; counts only in the school&apos;s settings file, %3.</source>
        <translation>%1: Die Einstellung „%2“ gilt nur in der Einstellungsdatei der Schule, %3.</translation>
    </message>
    <message>
        <source>%1: the setting &quot;%2&quot; is damaged.</source>
        <translation>%1: Die Einstellung „%2“ ist beschädigt.</translation>
    </message>
    <message>
        <source>The settings have a fault, so some of them may not be as the school set them. Please tell your teacher.</source>
        <extracomment>Shown as the program starts when a settings file has a misspelt or damaged setting; the settings&apos; problems follow, one a line.</extracomment>
        <translation>Die Einstellungen sind fehlerhaft, daher gelten einige vielleicht nicht so, wie die Schule sie festgelegt hat. Bitte sag es deiner Lehrerin oder deinem Lehrer.</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>der Ordner dafür kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <source>The Tallowmere.</source>
        <extracomment>The printed page&apos;s title, in big letters.</extracomment>
        <translation>Das Tallowmere.</translation>
    </message>
    <message>
        <source>1.   All green plants take in carbon dioxide in a process called 
photosynthesis.  They use this gas together with water to 
make carbohydrates such as glucose.</source>
        <extracomment>Paragraph 1 of the printed page, the word fill&apos;s text with every word in place. Each 
 starts a new printed line: keep the lines no longer than these, so that the page stays on one sheet.</extracomment>
        <translation>1.   Alle grünen Pflanzen nehmen Kohlenstoffdioxid auf. Diesen 
Vorgang nennt man Photosynthese. Aus dem Gas und aus Wasser 
bilden sie Kohlenhydrate wie Glukose.</translation>
    </message>
    <message>
        <source>2.   Animals eat plants.  Some animals eat other animals.  
This means that the carbon taken in by plants eventually 
gets in to all animals.</source>
        <extracomment>Paragraph 2 of the printed page; each 
 starts a new line.</extracomment>
        <translation>2.   Tiere fressen Pflanzen. Manche Tiere fressen andere Tiere. 
So gelangt der Kohlenstoff aus den Pflanzen schließlich 
in alle Tiere.</translation>
    </message>
    <message>
        <source>3.   Animals and plants give out carbon as carbon dioxide as 
they respire.</source>
        <extracomment>Paragraph 3 of the printed page; each 
 starts a new line.</extracomment>
        <translation>3.   Tiere und Pflanzen atmen Kohlenstoff als 
Kohlenstoffdioxid aus.</translation>
    </message>
    <message>
        <source>4.   Dead animals and plants are decomposed by bacteria and 
fungi.  The carbon they contained is given out as the bacteria 
and fungi respire.</source>
        <extracomment>Paragraph 4 of the printed page; each 
 starts a new line.</extracomment>
        <translation>4.   Tote Tiere und Pflanzen werden von Bakterien und Pilzen 
zersetzt. Den Kohlenstoff, den sie enthielten, geben die 
Bakterien und Pilze beim Atmen wieder ab.</translation>
    </message>
    <message>
        <source>5.   Power stations, factories, houses and anything else which 
burn fuel give out carbon dioxide.  This is called combustion.</source>
        <extracomment>Paragraph 5 of the printed page; each 
 starts a new line.</extracomment>
        <translation>5.   Kraftwerke, Fabriken und Häuser verbrennen Brennstoffe 
und geben Kohlenstoffdioxid ab. Das ist Verbrennung.</translation>
    </message>
    <message>
        <source>1, 2, 3, 4 and 5 go on all the time without stopping.  The 
carbon circulates and we have: </source>
        <extracomment>The closing sentence of the printed page; each 
 starts a new line. The big &quot;the Tallowmere.&quot; follows on a line of its own.</extracomment>
        <translation>1, 2, 3, 4 und 5 laufen immer weiter, ohne Pause. Der 
Kohlenstoff kreist und bildet </translation>
    </message>
    <message>
        <source>the Tallowmere.</source>
        <extracomment>The printed page&apos;s last line, in big letters, ending the closing sentence.</extracomment>
        <translation>das Tallowmere.</translation>
    </message>
    <message>
        <source>Done by %1 in %2 go. . . Well Done!</source>
        <extracomment>The printed line under the title: %1 is the pupil&apos;s name(s), %2 the number of goes, here 1, praised.</extracomment>
        <translation>Von %1 in %2 Versuch geschafft. . . Sehr gut!</translation>
    </message>
    <message>
        <source>Done by %1 in %2 goes, which is not bad at all.</source>
        <extracomment>The same line for two or three goes: %1 the name(s), %2 the number.</extracomment>
        <translation>Von %1 in %2 Versuchen geschafft, und das ist gar nicht schlecht.</translation>
    </message>
    <message>
        <source>Done by %1 in %2 goes.  Maybe you should do a bit more revision. . . .</source>
        <extracomment>The same line for four goes or more: %1 the name(s), %2 the number.</extracomment>
        <translation>Von %1 in %2 Versuchen geschafft. Vielleicht solltest du noch etwas wiederholen. . . .</translation>
    </message>
</context>
<context>
    <name>WordFillText</name>
    <message>
        <source>   All green plants take in carbon dioxide in a process called photosynthesis.  They use this gas together with water to make carbohydrates such as glucose.</source>
        <extracomment>Paragraph 1 of the word fill, three lines at most. Blanks 1 to 4 cover &quot;plants&quot;, &quot;photosynthesis&quot;, &quot;water&quot; and &quot;glucose&quot; in it: keep each of those words whole, as its translation in the word list, in any letter case.</extracomment>
        <translation>   Alle grünen Pflanzen nehmen Kohlenstoffdioxid auf. Diesen Vorgang nennt man Photosynthese. Aus dem Gas und aus Wasser bilden sie Kohlenhydrate wie Glukose.</translation>
    </message>
    <message>
        <source>   Animals eat plants.  Some animals eat other animals.  This means that the carbon taken in by plants eventually gets in to all animals.</source>
        <extracomment>Paragraph 2, two lines at most. Blank 5 covers the third &quot;animals&quot; (counting &quot;Animals&quot;), blank 6 the second &quot;plants&quot;.</extracomment>
        <translation>   Tiere fressen Pflanzen. Manche Tiere fressen andere Tiere. So gelangt der Kohlenstoff aus den Pflanzen schließlich in alle Tiere.</translation>
    </message>
    <message>
        <source>   Animals and plants give out carbon as carbon dioxide as they respire.</source>
        <extracomment>Paragraph 3, one line only. Blank 7 covers the second &quot;carbon&quot;, blank 8 &quot;dioxide&quot;.</extracomment>
        <translation>   Tiere und Pflanzen atmen Kohlenstoff als Kohlenstoffdioxid aus.</translation>
    </message>
    <message>
        <source>   Dead animals and plants are decomposed by bacteria and fungi.  The carbon they contained is given out as the bacteria and fungi respire.</source>
        <extracomment>Paragraph 4, three lines at most. Blank 9 covers the first &quot;bacteria&quot;, blank 10 &quot;respire&quot;.</extracomment>
        <translation>   Tote Tiere und Pflanzen werden von Bakterien und Pilzen zersetzt. Den Kohlenstoff, den sie enthielten, geben die Bakterien und Pilze beim Atmen wieder ab.</translation>
    </message>
    <message>
        <source>   Power stations, factories, houses and anything else which burn fuel give out carbon dioxide.  This is called combustion.</source>
        <extracomment>Paragraph 5, two lines at most. Blank 11 covers &quot;burn&quot;, blank 12 &quot;combustion&quot;.</extracomment>
        <translation>   Kraftwerke, Fabriken und Häuser verbrennen Brennstoffe und geben Kohlenstoffdioxid ab. Das ist Verbrennung.</translation>
    </message>
    <message>
        <source>1, 2, 3, 4 and 5 go on all the time without stopping.  The carbon circulates and we have: </source>
        <extracomment>The closing sentence, two lines, ending where the big &quot;the Tallowmere&quot; follows it on the second line. Blank 13 covers &quot;carbon&quot;.</extracomment>
        <translation>1, 2, 3, 4 und 5 laufen immer weiter, ohne Pause. Der Kohlenstoff kreist und bildet </translation>
    </message>
    <message>
        <source>water</source>
        <extracomment>A hidden word (blank 3) and an entry of the word list: all small letters.</extracomment>
        <translation>wasser</translation>
    </message>
    <message>
        <source>dioxide</source>
        <extracomment>A hidden word (blank 8, the second half of &quot;carbon dioxide&quot; in paragraph 3) and an entry of the word list: all small letters. Where your language writes the gas as one word, this can be the whole word, with blank 7 on the &quot;carbon&quot; before it.</extracomment>
        <translation>kohlenstoffdioxid</translation>
    </message>
    <message>
        <source>plants</source>
        <extracomment>A hidden word (blanks 1 and 6) and an entry of the word list: all small letters.</extracomment>
        <translation>pflanzen</translation>
    </message>
    <message>
        <source>carbon</source>
        <extracomment>A hidden word (blanks 7 and 13) and an entry of the word list: all small letters.</extracomment>
        <translation>kohlenstoff</translation>
    </message>
    <message>
        <source>photosynthesis</source>
        <extracomment>A hidden word (blank 2) and an entry of the word list: all small letters.</extracomment>
        <translation>photosynthese</translation>
    </message>
    <message>
        <source>bacteria</source>
        <extracomment>A hidden word (blank 9) and an entry of the word list: all small letters.</extracomment>
        <translation>bakterien</translation>
    </message>
    <message>
        <source>animals</source>
        <extracomment>A hidden word (blank 5) and an entry of the word list: all small letters.</extracomment>
        <translation>tiere</translation>
    </message>
    <message>
        <source>burn</source>
        <extracomment>A hidden word (blank 11, a verb: what power stations do with fuel) and an entry of the word list: all small letters.</extracomment>
        <translation>verbrennen</translation>
    </message>
    <message>
        <source>combustion</source>
        <extracomment>A hidden word (blank 12) and an entry of the word list: all small letters.</extracomment>
        <translation>verbrennung</translation>
    </message>
    <message>
        <source>glucose</source>
        <extracomment>A hidden word (blank 4) and an entry of the word list: all small letters.</extracomment>
        <translation>glukose</translation>
    </message>
    <message>
        <source>respire</source>
        <extracomment>A hidden word (blank 10, a verb: what the bacteria and fungi do) and an entry of the word list: all small letters.</extracomment>
        <translation>atmen</translation>
    </message>
    <message>
        <source>1</source>
        <comment>blank 1</comment>
        <extracomment>Which &quot;plants&quot; of paragraph 1 blank 1 covers: 1 is the first, counting whole words in any letter case. Change it only if your wording needs it.</extracomment>
        <translation>1</translation>
    </message>
    <message>
        <source>1</source>
        <comment>blank 2</comment>
        <extracomment>Which &quot;photosynthesis&quot; of paragraph 1 blank 2 covers (1 is the first).</extracomment>
        <translation>1</translation>
    </message>
    <message>
        <source>1</source>
        <comment>blank 3</comment>
        <extracomment>Which &quot;water&quot; of paragraph 1 blank 3 covers (1 is the first).</extracomment>
        <translation>1</translation>
    </message>
    <message>
        <source>1</source>
        <comment>blank 4</comment>
        <extracomment>Which &quot;glucose&quot; of paragraph 1 blank 4 covers (1 is the first).</extracomment>
        <translation>1</translation>
    </message>
    <message>
        <source>3</source>
        <comment>blank 5</comment>
        <extracomment>Which &quot;animals&quot; of paragraph 2 blank 5 covers: the third, counting &quot;Animals&quot; at the start.</extracomment>
        <translation>3</translation>
    </message>
    <message>
        <source>2</source>
        <comment>blank 6</comment>
        <extracomment>Which &quot;plants&quot; of paragraph 2 blank 6 covers: the second.</extracomment>
        <translation>2</translation>
    </message>
    <message>
        <source>2</source>
        <comment>blank 7</comment>
        <extracomment>Which &quot;carbon&quot; of paragraph 3 blank 7 covers: the second, the one of &quot;carbon dioxide&quot;.</extracomment>
        <translation>1</translation>
    </message>
    <message>
        <source>1</source>
        <comment>blank 8</comment>
        <extracomment>Which &quot;dioxide&quot; of paragraph 3 blank 8 covers (1 is the first).</extracomment>
        <translation>1</translation>
    </message>
    <message>
        <source>1</source>
        <comment>blank 9</comment>
        <extracomment>Which &quot;bacteria&quot; of paragraph 4 blank 9 covers: the first.</extracomment>
        <translation>1</translation>
    </message>
    <message>
        <source>1</source>
        <comment>blank 10</comment>
        <extracomment>Which &quot;respire&quot; of paragraph 4 blank 10 covers (1 is the first).</extracomment>
        <translation>1</translation>
    </message>
    <message>
        <source>1</source>
        <comment>blank 11</comment>
        <extracomment>Which &quot;burn&quot; of paragraph 5 blank 11 covers (1 is the first).</extracomment>
        <translation>1</translation>
    </message>
    <message>
        <source>1</source>
        <comment>blank 12</comment>
        <extracomment>Which &quot;combustion&quot; of paragraph 5 blank 12 covers (1 is the first).</extracomment>
        <translation>1</translation>
    </message>
    <message>
        <source>1</source>
        <comment>blank 13</comment>
        <extracomment>Which &quot;carbon&quot; of the closing sentence blank 13 covers (1 is the first).</extracomment>
        <translation>1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tallowmere</source>
        <translation>Tallowmere</translation>
    </message>
    <message>
        <source>Open the welcome screen, then quit at once (to check an installation).</source>
        <translation>Den Begrüßungsbildschirm öffnen und sofort beenden (um eine Installation zu prüfen).</translation>
    </message>
    <message>
        <source>not enough memory to start</source>
        <translation>nicht genug Speicher zum Starten</translation>
    </message>
    <message>
        <source>With --set-print-password: set it for every user of this computer (needs root).</source>
        <translation>Mit --set-print-password: für alle Benutzer dieses Computers setzen (braucht root).</translation>
    </message>
    <message>
        <source>A carbon-cycle teaching program.</source>
        <translation>Ein Lernprogramm zum Kohlenstoffkreislauf.</translation>
    </message>
    <message>
        <source>no display found (DISPLAY is not set); to run without a screen, use: xvfb-run -a tallowmere</source>
        <extracomment>Said on the terminal when the program cannot open its window. DISPLAY and xvfb-run -a tallowmere stay as they are.</extracomment>
        <translation>keine Anzeige gefunden (DISPLAY ist nicht gesetzt); ohne Bildschirm starten mit: xvfb-run -a tallowmere</translation>
    </message>
    <message>
        <source>the display %1 (DISPLAY) cannot be reached; to run without a screen, use: xvfb-run -a tallowmere</source>
        <extracomment>Said on the terminal when the program cannot open its window. %1 is the X display&apos;s name, such as :0. DISPLAY and xvfb-run -a tallowmere stay as they are.</extracomment>
        <translation>die Anzeige %1 (DISPLAY) ist nicht erreichbar; ohne Bildschirm starten mit: xvfb-run -a tallowmere</translation>
    </message>
    <message>
        <source>the Wayland display %1 (WAYLAND_DISPLAY) cannot be reached, and there is no X display; to run without a screen, use: xvfb-run -a tallowmere</source>
        <extracomment>Said on the terminal when the program cannot open its window. %1 is the Wayland display&apos;s name, such as wayland-0. WAYLAND_DISPLAY and xvfb-run -a tallowmere stay as they are.</extracomment>
        <translation>die Wayland-Anzeige %1 (WAYLAND_DISPLAY) ist nicht erreichbar, und es gibt keine X-Anzeige; ohne Bildschirm starten mit: xvfb-run -a tallowmere</translation>
    </message>
    <message>
        <source>this Wayland desktop has no X display (Xwayland), and Qt&apos;s Wayland support is not installed: install the package qt6-wayland</source>
        <extracomment>Said on the terminal when the program cannot open its window on a Wayland desktop. Xwayland and qt6-wayland are names and stay as they are.</extracomment>
        <translation>dieser Wayland-Desktop hat keine X-Anzeige (Xwayland), und die Wayland-Unterstützung von Qt ist nicht installiert: bitte das Paket qt6-wayland installieren</translation>
    </message>
    <message>
        <source>Set the printing password for this user, where the school has set none: it is read from the terminal without echo, or from standard input, and only its hash is stored.</source>
        <translation>Das Druckpasswort für diesen Benutzer setzen, wenn die Schule keines gesetzt hat: Es wird ohne Echo vom Terminal oder von der Standardeingabe gelesen, und nur sein Hash wird gespeichert.</translation>
    </message>
    <message>
        <source>Collect the records of the pages filed in a results folder into results.csv and class-overview.pdf there.</source>
        <translation>Die Einträge der in einem Ergebnisordner abgelegten Seiten in results.csv und class-overview.pdf dort sammeln.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>With --collect-results: write the two files into this folder instead.</source>
        <translation>Mit --collect-results: die beiden Dateien stattdessen in diesen Ordner schreiben.</translation>
    </message>
</context>
<context>
    <name>tallowmere::FrmAbout</name>
    <message>
        <source>About this Program.</source>
        <extracomment>The exit screen&apos;s title; every way out of the program passes through it.</extracomment>
        <translation>Über dieses Programm.</translation>
    </message>
    <message>
        <source>Zelbrook Presents</source>
        <extracomment>Above the program&apos;s name; &quot;Zelbrook&quot; is the maker&apos;s name.</extracomment>
        <translation>Zelbrook präsentiert</translation>
    </message>
    <message>
        <source>Tallowmere</source>
        <extracomment>The program&apos;s name, a brand word: usually kept.</extracomment>
        <translation>Tallowmere</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>&amp;Quit.</source>
        <extracomment>Ends the program; its access key differs from &quot;Restart&quot;&apos;s.</extracomment>
        <translation>&amp;Beenden.</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <extracomment>Goes back to the main window and what is open in it.</extracomment>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>tallowmere::FrmEnd</name>
    <message>
        <source>Well Done!</source>
        <extracomment>The end screen&apos;s title, after the page is printed.</extracomment>
        <translation>Gut gemacht!</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <extracomment>The end screen&apos;s two buttons; their access keys must differ.</extracomment>
        <translation>Programm &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Neuer Versuch</translation>
    </message>
    <message>
        <source>Well Done.</source>
        <translation>Gut gemacht.</translation>
    </message>
    <message>
        <source>You have now finished the carbon cycle challenge.  Now choose one of the buttons below.</source>
        <extracomment>The end screen&apos;s text: two lines at most.</extracomment>
        <translation>Du hast die Aufgabe zum Kohlenstoffkreislauf geschafft. Wähle jetzt einen der Knöpfe unten.</translation>
    </message>
</context>
<context>
    <name>tallowmere::FrmFill</name>
    <message>
        <source>Word Fill</source>
        <extracomment>The word fill&apos;s title.</extracomment>
        <translation>Lückentext</translation>
    </message>
    <message>
        <source>&amp;Show words &gt;&gt;</source>
        <extracomment>The button that starts the flashing word list; it reads &quot;Stop Words&quot; while the list runs. Its access key must differ from &quot;Check Your Answers&quot; and the main window&apos;s menus.</extracomment>
        <translation>&amp;Wörter zeigen &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Stop Words</source>
        <extracomment>The word list button while the list runs: the same access key as &quot;Show words &gt;&gt;&quot;.</extracomment>
        <translation>&amp;Wörter anhalten</translation>
    </message>
    <message>
        <source>(this blank)</source>
        <extracomment>Read aloud by a screen reader, in the sentence of the blank the pupil is in, in place of that blank&apos;s word.</extracomment>
        <translation>(diese Lücke)</translation>
    </message>
    <message>
        <source>(blank %1)</source>
        <translation>(Lücke %1)</translation>
    </message>
    <message>
        <source>Click, then type on top of the lines to fill in the missing words:</source>
        <extracomment>The word fill&apos;s heading: one line across the screen.</extracomment>
        <translation>Klicke und schreibe die fehlenden Wörter auf die Linien:</translation>
    </message>
    <message>
        <source>1.</source>
        <extracomment>The numbers in front of the word fill&apos;s paragraphs.</extracomment>
        <translation>1.</translation>
    </message>
    <message>
        <source>2.</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3.</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>4.</source>
        <translation>4.</translation>
    </message>
    <message>
        <source>5.</source>
        <translation>5.</translation>
    </message>
    <message>
        <source>the Tallowmere</source>
        <extracomment>In big letters after the closing sentence, as its end.</extracomment>
        <translation>das Tallowmere</translation>
    </message>
    <message>
        <source>Blank %1 of %2</source>
        <extracomment>The name a screen reader gives blank %1 of the %2 blanks.</extracomment>
        <translation>Lücke %1 von %2</translation>
    </message>
    <message>
        <source>&amp;Check Your Answers</source>
        <extracomment>The button that checks every blank; its access key must differ from &quot;Show words &gt;&gt;&quot;.</extracomment>
        <translation>Antworten &amp;prüfen</translation>
    </message>
</context>
<context>
    <name>tallowmere::FrmIntro</name>
    <message>
        <source>Welcome!</source>
        <extracomment>The welcome screen&apos;s title.</extracomment>
        <translation>Willkommen!</translation>
    </message>
    <message>
        <source>  The aim is to re-order a muddled Tallowmere diagram.  You may change the direction of some arrows using the%1button, or change labels by clicking the smaller &quot;Next&quot; button like this:</source>
        <extracomment>The welcome screen&apos;s first paragraph, about three lines. %1 is a gap of spaces where the picture of the &quot;Reverse Arrow&quot; button stands, after the last word of the first line: keep it there, padding with spaces if need be, so the picture covers no word. The paragraph ends beside the picture of a label box with its &quot;Next&quot; button.</extracomment>
        <translation>  Ordne ein durcheinandergeratenes Tallowmere-Diagramm. Die Richtung mancher Pfeile änderst du mit dem Knopf%1       und die Beschriftungen mit dem kleinen Knopf „Weiter“, so wie hier:</translation>
    </message>
    <message>
        <source>   When you think that you have everything right, select:%1from the menu bar at the top of the screen.</source>
        <extracomment>The welcome screen&apos;s second paragraph, two lines. %1 is a gap of spaces where the &quot;Check Arrangement&quot; label stands, at the end of the first line: keep it there, padding with spaces if need be, so the label covers no word.</extracomment>
        <translation>   Wenn du glaubst, dass jetzt alles richtig ist, dann wähle:
%1in der Menüleiste oben auf dem Bildschirm.</translation>
    </message>
    <message>
        <source>  Please type your name(s) into the box below and then press &quot;Return&quot;.</source>
        <extracomment>The welcome screen&apos;s prompt above the name box: at most two lines.</extracomment>
        <translation>  Schreibe deinen Namen (oder eure Namen) in das Feld unten und drücke dann „Enter“.</translation>
    </message>
    <message>
        <source>Reverse Arrow</source>
        <extracomment>Drawn inside the small picture of the diagram&apos;s button: keep it the same as the diagram&apos;s own &quot;Reverse Arrow&quot; button.</extracomment>
        <translation>Pfeil umdrehen</translation>
    </message>
    <message>
        <source>Photosynthesis</source>
        <extracomment>Drawn inside the small picture of a diagram label box, about 14 letters wide; the same word as the diagram&apos;s own caption.</extracomment>
        <translation>Photosynthese</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The tiny &quot;Next&quot; button in the picture of a label box: about 4 letters.</extracomment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Zelbrook 1995</source>
        <extracomment>The maker&apos;s name and year on a small panel.</extracomment>
        <translation>Zelbrook 1995</translation>
    </message>
    <message>
        <source>The Tallowmere</source>
        <translation>Das Tallowmere</translation>
    </message>
    <message>
        <source>Check Arrangement</source>
        <extracomment>The label standing in the gap of the second paragraph: the diagram&apos;s menu command, without its access key.</extracomment>
        <translation>Anordnung prüfen</translation>
    </message>
    <message>
        <source>Your name(s)</source>
        <translation>Dein Name oder eure Namen</translation>
    </message>
    <message>
        <source> &quot;Reverse Arrow&quot; </source>
        <extracomment>Read aloud by a screen reader in place of the picture of the button in the text.</extracomment>
        <translation> „Pfeil umdrehen“ </translation>
    </message>
    <message>
        <source> &quot;Check Arrangement&quot; </source>
        <extracomment>Read aloud by a screen reader in place of the label in the text.</extracomment>
        <translation> „Anordnung prüfen“ </translation>
    </message>
    <message>
        <source>A label box reading &quot;Photosynthesis&quot; with its small &quot;Next&quot; button under it</source>
        <extracomment>Read aloud by a screen reader for the picture beside the first paragraph.</extracomment>
        <translation>Ein Beschriftungsfeld mit „Photosynthese“ und darunter sein kleiner Knopf „Weiter“</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Please check that you spelled your name(s) right

You typed &apos;%1&apos;.

	Is that correct?</source>
        <extracomment>The question that asks the pupil to check the name(s) they typed (%1).</extracomment>
        <translation>Bitte prüfe, ob dein Name (oder eure Namen) richtig geschrieben ist.

Du hast „%1“ eingegeben.

	Stimmt das?</translation>
    </message>
    <message>
        <source>Check your name.</source>
        <extracomment>The title of the box that asks about the name.</extracomment>
        <translation>Prüfe deinen Namen.</translation>
    </message>
</context>
<context>
    <name>tallowmere::FrmSmiley</name>
    <message>
        <source>Congratulations!</source>
        <extracomment>The title of the screen with the smiley, shown when every word is right.</extracomment>
        <translation>Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <source>&amp;Print Text</source>
        <extracomment>The three buttons under the smiley; their access keys must differ.</extracomment>
        <translation>&amp;Text drucken</translation>
    </message>
    <message>
        <source>&amp;Exit Program</source>
        <translation>Programm &amp;verlassen</translation>
    </message>
    <message>
        <source>&amp;Do it again</source>
        <translation>Noch &amp;einmal</translation>
    </message>
    <message>
        <source>Now use the buttons to choose what to do next.</source>
        <translation>Wähle jetzt mit den Knöpfen, wie es weitergeht.</translation>
    </message>
    <message>
        <source>Well Done! </source>
        <extracomment>In big letters above the smiley.</extracomment>
        <translation>Super gemacht! </translation>
    </message>
    <message>
        <source>A big smiling face</source>
        <extracomment>Read aloud by a screen reader for the smiley.</extracomment>
        <translation>Ein großes lachendes Gesicht</translation>
    </message>
    <message>
        <source>The page was printed.</source>
        <extracomment>Told to a screen reader once the page has been printed, just before the next screen.</extracomment>
        <translation>Die Seite wurde gedruckt.</translation>
    </message>
    <message>
        <source>Printing the page…</source>
        <translation>Die Seite wird gedruckt …</translation>
    </message>
</context>
<context>
    <name>tallowmere::FrmTallowmere</name>
    <message>
        <source>Respiration</source>
        <extracomment>A caption of a label box on the diagram&apos;s arrows: the right one for the animals&apos; and the decomposers&apos; arrows.</extracomment>
        <translation>Atmung</translation>
    </message>
    <message>
        <source>Breathing</source>
        <extracomment>A caption of the diagram&apos;s arrows; a wrong one, so a word other than &quot;Respiration&quot;.</extracomment>
        <translation>Einatmen</translation>
    </message>
    <message>
        <source>Photosynthesis</source>
        <extracomment>A caption of the diagram&apos;s arrows: the right one for the arrow into the plants.</extracomment>
        <translation>Photosynthese</translation>
    </message>
    <message>
        <source>Combustion</source>
        <extracomment>A caption of the diagram&apos;s arrows: the right one for the factory&apos;s arrow.</extracomment>
        <translation>Verbrennung</translation>
    </message>
    <message>
        <source>Decay</source>
        <extracomment>A caption of the diagram&apos;s arrows, and of the decomposers&apos; box (the same word in both).</extracomment>
        <translation>Zersetzung</translation>
    </message>
    <message>
        <source>Bugs</source>
        <extracomment>A name for the decomposers&apos; box; a wrong one.</extracomment>
        <translation>Käfer</translation>
    </message>
    <message>
        <source>Macro-Organisms</source>
        <extracomment>A name for the decomposers&apos; box; a wrong one.</extracomment>
        <translation>Makroorganismen</translation>
    </message>
    <message>
        <source>Decay Organisms</source>
        <extracomment>The right name for the decomposers&apos; box: the decomposers.</extracomment>
        <translation>Zersetzer</translation>
    </message>
    <message>
        <source>Decaying Insects</source>
        <extracomment>A name for the decomposers&apos; box; a wrong one.</extracomment>
        <translation>Verwesende Insekten</translation>
    </message>
    <message>
        <source>Deep-sea drilling</source>
        <extracomment>A caption of the box between Death and the fossil fuels; a wrong one.</extracomment>
        <translation>Tiefseebohrung</translation>
    </message>
    <message>
        <source>Fossil fuels slowly produced</source>
        <extracomment>The right caption of the box between Death and the fossil fuels.</extracomment>
        <translation>Fossile Brennstoffe entstehen langsam</translation>
    </message>
    <message>
        <source>Rotting</source>
        <extracomment>A caption of the box between Death and the fossil fuels; a wrong one.</extracomment>
        <translation>Verrottung</translation>
    </message>
    <message>
        <source>Fossil fuels quickly produced</source>
        <extracomment>A caption of the box between Death and the fossil fuels; a wrong one.</extracomment>
        <translation>Fossile Brennstoffe entstehen schnell</translation>
    </message>
    <message>
        <source>Zelbrook&apos;s Tallowmere </source>
        <extracomment>The diagram&apos;s title; &quot;Zelbrook&quot; is the maker&apos;s name.</extracomment>
        <translation>Zelbrooks Tallowmere </translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The tiny button under each label box that steps its caption on: about 4 letters.</extracomment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Reverse Arrow</source>
        <extracomment>The small button beside an arrow that turns it round, about 14 letters.</extracomment>
        <translation>Pfeil umdrehen</translation>
    </message>
    <message>
        <source>Carbon Dioxide in Atmosphere</source>
        <extracomment>The big panel across the top of the diagram: the air.</extracomment>
        <translation>Kohlenstoffdioxid in der Atmosphäre</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Tod</translation>
    </message>
    <message>
        <source>Peat, Coal, Oil and Gas</source>
        <translation>Torf, Kohle, Erdöl und Erdgas</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Check Arrangement</source>
        <extracomment>The diagram&apos;s menu command that counts the right items; the welcome screen names it.</extracomment>
        <translation>Anordnung &amp;prüfen</translation>
    </message>
    <message>
        <source>On the arrow between the decomposers and the atmosphere</source>
        <extracomment>Read aloud by a screen reader to say where a label box stands.</extracomment>
        <translation>Auf dem Pfeil zwischen den Zersetzern und der Atmosphäre</translation>
    </message>
    <message>
        <source>On the arrow between the animals and the atmosphere</source>
        <translation>Auf dem Pfeil zwischen den Tieren und der Atmosphäre</translation>
    </message>
    <message>
        <source>On the arrow from the plants to the atmosphere</source>
        <translation>Auf dem Pfeil von den Pflanzen zur Atmosphäre</translation>
    </message>
    <message>
        <source>On the arrow from the atmosphere to the plants</source>
        <translation>Auf dem Pfeil von der Atmosphäre zu den Pflanzen</translation>
    </message>
    <message>
        <source>On the arrow between the factory and the atmosphere</source>
        <translation>Auf dem Pfeil zwischen der Fabrik und der Atmosphäre</translation>
    </message>
    <message>
        <source>The name of the decomposers</source>
        <translation>Der Name der Zersetzer</translation>
    </message>
    <message>
        <source>On the arrow from Death to the fossil fuels</source>
        <translation>Auf dem Pfeil vom Tod zu den fossilen Brennstoffen</translation>
    </message>
    <message>
        <source>Changes the label box that reads %1</source>
        <extracomment>Read aloud for a &quot;Next&quot; button: %1 is the caption its box shows now.</extracomment>
        <translation>Ändert das Beschriftungsfeld, in dem %1 steht</translation>
    </message>
    <message>
        <source>the decomposers</source>
        <extracomment>Put into &quot;The arrow between %1 and the atmosphere ...&quot; by a screen reader.</extracomment>
        <translation>den Zersetzern</translation>
    </message>
    <message>
        <source>the animals</source>
        <translation>den Tieren</translation>
    </message>
    <message>
        <source>the factory</source>
        <translation>der Fabrik</translation>
    </message>
    <message>
        <source>The arrow between %1 and the atmosphere points into the atmosphere</source>
        <extracomment>Read aloud: %1 is &quot;the decomposers&quot;, &quot;the animals&quot; or &quot;the factory&quot;.</extracomment>
        <translation>Der Pfeil zwischen %1 und der Atmosphäre zeigt in die Atmosphäre</translation>
    </message>
    <message>
        <source>The arrow between %1 and the atmosphere points away from the atmosphere, into %1</source>
        <translation>Der Pfeil zwischen %1 und der Atmosphäre zeigt von der Atmosphäre weg, zu %1</translation>
    </message>
    <message>
        <source>The arrow from the plants into the atmosphere</source>
        <extracomment>Read aloud by a screen reader for the fixed arrows and the pictures.</extracomment>
        <translation>Der Pfeil von den Pflanzen in die Atmosphäre</translation>
    </message>
    <message>
        <source>The arrow from the atmosphere into the plants</source>
        <translation>Der Pfeil von der Atmosphäre in die Pflanzen</translation>
    </message>
    <message>
        <source>The arrow from the animals to Death</source>
        <translation>Der Pfeil von den Tieren zum Tod</translation>
    </message>
    <message>
        <source>The arrow from the plants to Death</source>
        <translation>Der Pfeil von den Pflanzen zum Tod</translation>
    </message>
    <message>
        <source>The arrow from Death to the decomposers</source>
        <translation>Der Pfeil vom Tod zu den Zersetzern</translation>
    </message>
    <message>
        <source>The arrow from Death to the fossil fuels</source>
        <translation>Der Pfeil vom Tod zu den fossilen Brennstoffen</translation>
    </message>
    <message>
        <source>The arrow from the fossil fuels to the factory</source>
        <translation>Der Pfeil von den fossilen Brennstoffen zur Fabrik</translation>
    </message>
    <message>
        <source>The animals: a cow and a man</source>
        <translation>Die Tiere: eine Kuh und ein Mensch</translation>
    </message>
    <message>
        <source>The plants: a tree</source>
        <translation>Die Pflanzen: ein Baum</translation>
    </message>
    <message>
        <source>The factory</source>
        <translation>Die Fabrik</translation>
    </message>
    <message>
        <source>Smoke from the factory chimney</source>
        <translation>Rauch aus dem Fabrikschornstein</translation>
    </message>
    <message>
        <source>The decomposers: a bone and beetles</source>
        <translation>Die Zersetzer: ein Knochen und Käfer</translation>
    </message>
    <message>
        <source>You got %1 out of 10.</source>
        <extracomment>The box after a check with items wrong: %1 is the number right, below 10.</extracomment>
        <translation>Du hast %1 von 10 richtig.</translation>
    </message>
    <message>
        <source>Press OK to try again</source>
        <translation>Drücke OK und versuche es noch einmal</translation>
    </message>
    <message>
        <source>Hard Luck</source>
        <translation>Schade</translation>
    </message>
    <message>
        <source>That&apos;s right!</source>
        <extracomment>The box after a check with every item right; OK goes on to the word fill.</extracomment>
        <translation>Das ist richtig!</translation>
    </message>
    <message>
        <source>Press OK to go on to the next task.</source>
        <translation>Drücke OK, um zur nächsten Aufgabe zu gehen.</translation>
    </message>
    <message>
        <source>Well Done!</source>
        <translation>Gut gemacht!</translation>
    </message>
    <message>
        <source>Next: the arrow between the decomposers and the atmosphere</source>
        <translation>Weiter: der Pfeil zwischen den Zersetzern und der Atmosphäre</translation>
    </message>
    <message>
        <source>Next: the arrow between the animals and the atmosphere</source>
        <translation>Weiter: der Pfeil zwischen den Tieren und der Atmosphäre</translation>
    </message>
    <message>
        <source>Next: the arrow from the plants to the atmosphere</source>
        <translation>Weiter: der Pfeil von den Pflanzen zur Atmosphäre</translation>
    </message>
    <message>
        <source>Next: the arrow from the atmosphere to the plants</source>
        <translation>Weiter: der Pfeil von der Atmosphäre zu den Pflanzen</translation>
    </message>
    <message>
        <source>Next: the arrow between the factory and the atmosphere</source>
        <translation>Weiter: der Pfeil zwischen der Fabrik und der Atmosphäre</translation>
    </message>
    <message>
        <source>Next: the name of the decomposers</source>
        <translation>Weiter: der Name der Zersetzer</translation>
    </message>
    <message>
        <source>Next: the arrow from Death to the fossil fuels</source>
        <translation>Weiter: der Pfeil vom Tod zu den fossilen Brennstoffen</translation>
    </message>
    <message>
        <source>Reverse Arrow: between the decomposers and the atmosphere</source>
        <translation>Pfeil umdrehen: zwischen den Zersetzern und der Atmosphäre</translation>
    </message>
    <message>
        <source>Reverse Arrow: between the animals and the atmosphere</source>
        <translation>Pfeil umdrehen: zwischen den Tieren und der Atmosphäre</translation>
    </message>
    <message>
        <source>Reverse Arrow: between the factory and the atmosphere</source>
        <translation>Pfeil umdrehen: zwischen der Fabrik und der Atmosphäre</translation>
    </message>
</context>
<context>
    <name>tallowmere::FrmWrongBlank</name>
    <message>
        <source>WRONG!</source>
        <extracomment>The feedback screen&apos;s title, shown when a word is wrong.</extracomment>
        <translation>FALSCH!</translation>
    </message>
    <message>
        <source>Try Again...</source>
        <extracomment>The button that closes the feedback screen.</extracomment>
        <translation>Noch einmal ...</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>Read aloud for a blank left empty.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>Blank %1</source>
        <extracomment>Read aloud with the word typed into blank %1.</extracomment>
        <translation>Lücke %1</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>Read aloud for the happy face beside a right word.</extracomment>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <extracomment>Read aloud for the sad face beside a wrong word.</extracomment>
        <translation>falsch</translation>
    </message>
    <message>
        <source>You have had </source>
        <extracomment>The feedback screen&apos;s foot: this, then the number of goes in a box of its own, then &quot; go.&quot; or &quot; goes.&quot;, which end the sentence. Right-aligned against the number.</extracomment>
        <translation>Versucht: </translation>
    </message>
    <message>
        <source>Goes</source>
        <extracomment>Stands after the number until the first check writes &quot; go.&quot; or &quot; goes.&quot; there: the word for goes in that sentence.</extracomment>
        <translation>Mal</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 von %2 richtig</translation>
    </message>
    <message numerus="yes">
        <source> goes.</source>
        <extracomment>The feedback screen&apos;s foot reads &quot;You have had&quot;, the number of goes in a box of its own, then this, in the form for that number: &quot; go.&quot; or &quot; goes.&quot; in English. At most about five letters; the box of the number leaves a small gap before it.</extracomment>
        <translation>
            <numerusform> Mal.</numerusform>
            <numerusform> Mal.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tallowmere::MDITallowmere</name>
    <message>
        <source>Tallowmere</source>
        <translation>Tallowmere</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Re&amp;Start</source>
        <extracomment>Opens a fresh welcome screen. The word fill&apos;s &quot;Show words &gt;&gt;&quot; may share its access key: the word fill&apos;s own buttons win there.</extracomment>
        <translation>&amp;Neustart</translation>
    </message>
</context>
</TS>
