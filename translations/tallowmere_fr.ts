<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ClassResults</name>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; cannot be read as a results list, so it was left as it is and nothing was written.</source>
        <extracomment>The collect command&apos;s report: an earlier results.csv it cannot read is left alone.</extracomment>
        <translation>« %1 » dans « %2 » ne peut pas être lu comme une liste de résultats ; il est laissé tel quel et rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: %2.</source>
        <extracomment>The collect command&apos;s report: a file of the folder it did not take, and why.
----------
Why a PDF in the results folder was skipped: the program files none alone.</extracomment>
        <translation>Ignoré « %1 » : %2.</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <extracomment>Why a file was skipped: a link, a folder, a FIFO or a device.</extracomment>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>too large for a record</source>
        <translation>trop grand pour une fiche</translation>
    </message>
    <message>
        <source>cut off before its end</source>
        <translation>coupé avant sa fin</translation>
    </message>
    <message>
        <source>not a record of a page</source>
        <translation>ce n’est pas la fiche d’une page</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>endommagé</translation>
    </message>
    <message>
        <source>it names another page, &quot;%1&quot;</source>
        <translation>elle désigne une autre page, « %1 »</translation>
    </message>
    <message>
        <source>&quot;%1&quot; says it was filed by %2, but it belongs to %3: it is listed under %3.</source>
        <extracomment>The collect command&apos;s report: a record that names an account other than its owner.</extracomment>
        <translation>« %1 » dit avoir été déposé par %2, mais il appartient à %3 : il est inscrit au nom de %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written in &quot;%2&quot;: %3. Collect into a folder of your own instead, with --into FOLDER.</source>
        <extracomment>The collect command&apos;s report: a file it may not replace, and what to do.</extracomment>
        <translation>« %1 » ne peut pas être écrit dans « %2 » : %3. Rassemblez plutôt les résultats dans un dossier à vous, avec --into DOSSIER.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written in &quot;%2&quot;: %3.</source>
        <translation>« %1 » ne peut pas être écrit dans « %2 » : %3.</translation>
    </message>
    <message>
        <source>The results folder &quot;%1&quot; cannot be opened: %2.</source>
        <extracomment>The collect command&apos;s report: the folder named on its command line cannot be opened.</extracomment>
        <translation>Le dossier des résultats « %1 » ne peut pas être ouvert : %2.</translation>
    </message>
    <message>
        <source>The results folder &quot;%1&quot; cannot be listed: %2. The teacher&apos;s account needs to be in the folder&apos;s group, and the group needs to read it.</source>
        <extracomment>The collect command&apos;s report: the teacher&apos;s account may not list the folder.</extracomment>
        <translation>Le contenu du dossier des résultats « %1 » ne peut pas être listé : %2. Le compte de l’enseignant doit faire partie du groupe du dossier, et ce groupe doit pouvoir le lire.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Le dossier « %1 » ne peut pas être ouvert : %2.</translation>
    </message>
    <message>
        <source>not a page or a record</source>
        <translation>ni une page ni une fiche</translation>
    </message>
    <message>
        <source>Collected %1 records and %2 lines into &quot;%3&quot; and &quot;%4&quot; in &quot;%5&quot;.</source>
        <extracomment>The collect command&apos;s report once both files are written.</extracomment>
        <translation>%1 fiches et %2 lignes rassemblées dans « %3 » et « %4 » dans « %5 ».</translation>
    </message>
    <message>
        <source>diagram</source>
        <extracomment>In the class overview: the pupil skipped the diagram by its hidden shortcut.</extracomment>
        <translation>schéma</translation>
    </message>
    <message>
        <source>word fill</source>
        <extracomment>In the class overview: the pupil filled the words by their hidden shortcut.</extracomment>
        <translation>texte à trous</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In the class overview: no hidden shortcut was used.</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Trou</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Class overview</source>
        <translation>Vue d’ensemble de la classe</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Dossier : %1</translation>
    </message>
    <message>
        <source>Pupils: %1    Pages: %2</source>
        <translation>Élèves : %1    Pages : %2</translation>
    </message>
    <message>
        <source>Wrong at the first check, blank by blank (number of pupils)</source>
        <extracomment>The class overview&apos;s chart: how many pupils had each blank wrong at the first check.</extracomment>
        <translation>Faux à la première vérification, trou par trou (nombre d’élèves)</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Goes</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Appréciation</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Hidden shortcuts</source>
        <translation>Raccourcis cachés</translation>
    </message>
    <message>
        <source>a page without its record</source>
        <translation>une page sans sa fiche</translation>
    </message>
</context>
<context>
    <name>CupsLibrary</name>
    <message>
        <source>Printing is not installed on this computer: the print system&apos;s library cannot be loaded (%1).</source>
        <comment>%1 is the loader&apos;s own reason, such as a missing file</comment>
        <translation>L&apos;impression n&apos;est pas installée sur cet ordinateur : la bibliothèque du système d&apos;impression ne peut pas être chargée (%1).</translation>
    </message>
    <message>
        <source>Printing is not installed properly on this computer: the print system&apos;s library %1 lacks %2.</source>
        <comment>%1 is the library&apos;s file, %2 the names of its missing parts</comment>
        <translation>L&apos;impression n&apos;est pas correctement installée sur cet ordinateur : il manque %2 dans la bibliothèque %1 du système d&apos;impression.</translation>
    </message>
</context>
<context>
    <name>KeyDerivation</name>
    <message>
        <source>The OpenSSL library libcrypto.so.3 (package libssl3) cannot be loaded: %1</source>
        <translation>La bibliothèque OpenSSL libcrypto.so.3 (paquet libssl3) ne peut pas être chargée : %1</translation>
    </message>
    <message>
        <source>The OpenSSL library %1 lacks PKCS5_PBKDF2_HMAC or EVP_sha256.</source>
        <translation>Il manque PKCS5_PBKDF2_HMAC ou EVP_sha256 à la bibliothèque OpenSSL %1.</translation>
    </message>
</context>
<context>
    <name>PdfPrintJob</name>
    <message>
        <source>No printer is set up on this computer.</source>
        <translation>Aucune imprimante n&apos;est installée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The page could not be written to %1.</source>
        <translation>La page n&apos;a pas pu être écrite dans %1.</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>La page n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>La page n&apos;a pas pu être dessinée.</translation>
    </message>
    <message>
        <source>The print system of this computer is not running, so no printer can be reached.</source>
        <translation>Le système d&apos;impression de cet ordinateur ne fonctionne pas : aucune imprimante n&apos;est joignable.</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting pages.</source>
        <translation>L&apos;imprimante %1 n&apos;accepte pas de pages.</translation>
    </message>
    <message>
        <source>The printer %1 is paused.</source>
        <translation>L&apos;imprimante %1 est en pause.</translation>
    </message>
    <message>
        <source>The printer %1 could not print the page.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas pu imprimer la page.</translation>
    </message>
    <message>
        <source>The printer %1 took the page but then stopped answering. The page may still come out later, so look at the printer before you try again.</source>
        <extracomment>The print system took the page and then went silent; the program cancelled it as far as it could. %1 is the printer&apos;s name.</extracomment>
        <translation>L&apos;imprimante %1 a reçu la page, mais elle ne répond plus. La page peut encore sortir plus tard : va voir à l&apos;imprimante avant de réessayer.</translation>
    </message>
    <message>
        <source>The printer does not answer.</source>
        <translation>L&apos;imprimante ne répond pas.</translation>
    </message>
    <message>
        <source>%1 is a link to another file, so the page was not written there.</source>
        <translation>%1 est un lien vers un autre fichier : la page n&apos;y a pas été enregistrée.</translation>
    </message>
    <message>
        <source>%1 is a folder, so the page was not written there.</source>
        <translation>%1 est un dossier : la page n&apos;y a pas été enregistrée.</translation>
    </message>
    <message>
        <source>%1 is not a plain file, so the page was not written there.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire : la page n&apos;y a pas été enregistrée.</translation>
    </message>
</context>
<context>
    <name>PrintPassword</name>
    <message>
        <source>New printing password: </source>
        <translation>Nouveau mot de passe d&apos;impression : </translation>
    </message>
    <message>
        <source>The printing password must not be empty; nothing was changed.</source>
        <translation>Le mot de passe d&apos;impression ne doit pas être vide ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The printing password must not contain a NUL character; nothing was changed.</source>
        <translation>Le mot de passe d&apos;impression ne doit pas contenir de caractère NUL ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Type it again: </source>
        <translation>Tapez-le encore une fois : </translation>
    </message>
    <message>
        <source>The two passwords differ; nothing was changed.</source>
        <translation>Les deux mots de passe sont différents ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The printing password is set in %1.</source>
        <translation>Le mot de passe d&apos;impression est enregistré dans %1.</translation>
    </message>
    <message>
        <source>Please enter the printing password.</source>
        <extracomment>The prompt of the box where the teacher types the printing password; the next text follows two lines below it.</extracomment>
        <translation>Saisis le mot de passe d&apos;impression.</translation>
    </message>
    <message>
        <source>(ask your teacher what the password is if you do not know.)</source>
        <translation>(Si tu ne le connais pas, demande le mot de passe à ton professeur.)</translation>
    </message>
    <message>
        <source>The settings have a fault, so nothing can be printed. Please tell your teacher.</source>
        <extracomment>Told instead of asking for the printing password when a settings file has a fault; the faults follow, one a line, each naming its file and setting.</extracomment>
        <translation>Les réglages comportent une erreur : rien ne peut être imprimé. Préviens ton professeur.</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>That was not right!</source>
        <extracomment>Told when the typed printing password is wrong; the box offers Retry and Cancel.</extracomment>
        <translation>Ce n&apos;était pas le bon !</translation>
    </message>
    <message>
        <source>NO!</source>
        <translation>NON !</translation>
    </message>
    <message>
        <source>%1: the printing password setting is damaged.</source>
        <translation>%1 : le réglage du mot de passe d&apos;impression est endommagé.</translation>
    </message>
    <message>
        <source>HOME is not set, so this user has no settings folder; nothing was changed.</source>
        <translation>HOME n&apos;est pas défini, cet utilisateur n&apos;a donc pas de dossier de réglages ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The school&apos;s printing password in %1 is in force on this computer, so a password for this user alone would not count; nothing was changed. The school&apos;s password is changed with: sudo tallowmere --set-print-password --system</source>
        <translation>Le mot de passe d&apos;impression de l&apos;établissement, dans %1, s&apos;applique sur cet ordinateur : un mot de passe pour ce seul utilisateur ne compterait pas ; rien n&apos;a été modifié. Le mot de passe de l&apos;établissement se change avec : sudo tallowmere --set-print-password --system</translation>
    </message>
    <message>
        <source>The school&apos;s settings file must be put right first; nothing was changed.</source>
        <translation>Le fichier de réglages de l&apos;établissement doit d&apos;abord être corrigé ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The printing password is not valid UTF-8 text; nothing was changed.</source>
        <translation>Le mot de passe d&apos;impression n&apos;est pas un texte UTF-8 valide ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The printing password must be at least %1 characters long; nothing was changed.</source>
        <translation>Le mot de passe d&apos;impression doit comporter au moins %1 caractères ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Nothing can be printed until this is put right:</source>
        <translation>Rien ne peut être imprimé tant que ceci n&apos;est pas corrigé :</translation>
    </message>
    <message>
        <source>The printing password cannot be checked on this computer, so nothing can be printed. Please tell your teacher.</source>
        <translation>Le mot de passe d&apos;impression ne peut pas être vérifié sur cet ordinateur : rien ne peut être imprimé. Préviens ton professeur.</translation>
    </message>
</context>
<context>
    <name>PrintedSummary</name>
    <message>
        <source>The page was not printed.</source>
        <extracomment>Told when the printer or the PDF file refused the page; the reason follows.</extracomment>
        <translation>La page n&apos;a pas été imprimée.</translation>
    </message>
    <message>
        <source>Printing</source>
        <extracomment>The title of the box that tells of a printing fault.</extracomment>
        <translation>Impression</translation>
    </message>
    <message>
        <source>The page may not have been printed.</source>
        <extracomment>Told when the printer took the page and then fell silent; the reason follows.</extracomment>
        <translation>La page n’a peut-être pas été imprimée.</translation>
    </message>
</context>
<context>
    <name>ResultFolder</name>
    <message>
        <source>Well Done!</source>
        <translation>Bravo !</translation>
    </message>
    <message>
        <source>not bad at all</source>
        <translation>pas mal du tout</translation>
    </message>
    <message>
        <source>a bit more revision</source>
        <translation>réviser encore un peu</translation>
    </message>
    <message>
        <source>Please tell your teacher.</source>
        <translation>Préviens ton professeur.</translation>
    </message>
    <message>
        <source>The results folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier des résultats « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The results folder &quot;%1&quot; is not a folder.</source>
        <translation>Le dossier des résultats « %1 » n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>The results folder &quot;%1&quot; cannot be written to.</source>
        <translation>Impossible d&apos;écrire dans le dossier des résultats « %1 ».</translation>
    </message>
    <message>
        <source>The results folder &quot;%1&quot; is full.</source>
        <translation>Le dossier des résultats « %1 » est plein.</translation>
    </message>
    <message>
        <source>The page could not be saved in the results folder &quot;%1&quot;: %2.</source>
        <translation>La page n&apos;a pas pu être enregistrée dans le dossier des résultats « %1 » : %2.</translation>
    </message>
    <message>
        <source>The results folder &quot;%1&quot; is shared, but not set up to keep each pupil&apos;s pages from the others: it needs the set-group-ID and sticky bits (chmod 3773).</source>
        <extracomment>Told when the teacher&apos;s shared results folder lacks the set-up that keeps pages safe.</extracomment>
        <translation>Le dossier des résultats « %1 » est partagé, mais il n’est pas configuré pour protéger les pages de chaque élève des autres : il lui faut les bits set-group-ID et sticky (chmod 3773).</translation>
    </message>
</context>
<context>
    <name>ResultFolderJob</name>
    <message>
        <source>The page could not be written in the results folder &quot;%1&quot;. It may be full.</source>
        <translation>La page n&apos;a pas pu être écrite dans le dossier des résultats « %1 ». Il est peut-être plein.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1: the setting &quot;%2&quot; is not known; names are case-sensitive (did you mean &quot;%3&quot;?).</source>
        <translation>%1 : le réglage « %2 » est inconnu ; les noms distinguent les majuscules des minuscules (vouliez-vous dire « %3 » ?).</translation>
    </message>
    <message>
        <source>%1: the setting &quot;%2&quot; is not known (known are %3).</source>
        <extracomment>%3 lists the settings the program knows, each in quotes, separated by commas.</extracomment>
        <translation>%1 : le réglage « %2 » est inconnu (réglages connus : %3).</translation>
    </message>
    <message>
        <source>%1: the setting &quot;%2&quot; is not known (did you mean &quot;%3&quot;?).</source>
        <translation>%1 : le réglage « %2 » est inconnu (vouliez-vous dire « %3 » ?).</translation>
    </message>
    <message>
        <source>%1 is not a plain file, so it is not read.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire : il n&apos;est donc pas lu.</translation>
    </message>
    <message>
        <source>%1: the setting &quot;%2&quot; counts only in the school&apos;s settings file, %3.</source>
        <translation>%1 : le réglage « %2 » ne compte que dans le fichier de réglages de l&apos;établissement, %3.</translation>
    </message>
    <message>
        <source>%1: the setting &quot;%2&quot; is damaged.</source>
        <translation>%1 : le réglage « %2 » est endommagé.</translation>
    </message>
    <message>
        <source>The settings have a fault, so some of them may not be as the school set them. Please tell your teacher.</source>
        <extracomment>Shown as the program starts when a settings file has a misspelt or damaged setting; the settings&apos; problems follow, one a line.</extracomment>
        <translation>Les réglages comportent une erreur : certains ne sont peut-être pas tels que l&apos;établissement les a définis. Préviens ton professeur.</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <source>The Tallowmere.</source>
        <extracomment>The printed page&apos;s title, in big letters.</extracomment>
        <translation>Le Tallowmere.</translation>
    </message>
    <message>
        <source>1.   All green plants take in carbon dioxide in a process called 
photosynthesis.  They use this gas together with water to 
make carbohydrates such as glucose.</source>
        <extracomment>Paragraph 1 of the printed page, the word fill&apos;s text with every word in place. Each 
 starts a new printed line: keep the lines no longer than these, so that the page stays on one sheet.</extracomment>
        <translation>1.   Toutes les plantes vertes absorbent du dioxyde de carbone 
grâce à un processus appelé photosynthèse. Avec ce gaz et de 
l&apos;eau, elles fabriquent des glucides comme le glucose.</translation>
    </message>
    <message>
        <source>2.   Animals eat plants.  Some animals eat other animals.  
This means that the carbon taken in by plants eventually 
gets in to all animals.</source>
        <extracomment>Paragraph 2 of the printed page; each 
 starts a new line.</extracomment>
        <translation>2.   Les animaux mangent des plantes. Certains mangent 
d&apos;autres animaux. Le carbone des plantes arrive ainsi dans 
tous les animaux.</translation>
    </message>
    <message>
        <source>3.   Animals and plants give out carbon as carbon dioxide as 
they respire.</source>
        <extracomment>Paragraph 3 of the printed page; each 
 starts a new line.</extracomment>
        <translation>3.   En respirant, animaux et plantes rejettent du dioxyde 
de carbone.</translation>
    </message>
    <message>
        <source>4.   Dead animals and plants are decomposed by bacteria and 
fungi.  The carbon they contained is given out as the bacteria 
and fungi respire.</source>
        <extracomment>Paragraph 4 of the printed page; each 
 starts a new line.</extracomment>
        <translation>4.   Bactéries et champignons décomposent les animaux et les 
plantes morts. Le carbone qu&apos;ils contenaient est rejeté 
quand les bactéries et les champignons respirent.</translation>
    </message>
    <message>
        <source>5.   Power stations, factories, houses and anything else which 
burn fuel give out carbon dioxide.  This is called combustion.</source>
        <extracomment>Paragraph 5 of the printed page; each 
 starts a new line.</extracomment>
        <translation>5.   Centrales, usines et maisons brûlent du combustible et 
rejettent du dioxyde de carbone. C&apos;est la combustion.</translation>
    </message>
    <message>
        <source>1, 2, 3, 4 and 5 go on all the time without stopping.  The 
carbon circulates and we have: </source>
        <extracomment>The closing sentence of the printed page; each 
 starts a new line. The big &quot;the Tallowmere.&quot; follows on a line of its own.</extracomment>
        <translation>1, 2, 3, 4 et 5 se déroulent sans jamais s&apos;arrêter. Le 
carbone circule et nous avons : </translation>
    </message>
    <message>
        <source>the Tallowmere.</source>
        <extracomment>The printed page&apos;s last line, in big letters, ending the closing sentence.</extracomment>
        <translation>le Tallowmere.</translation>
    </message>
    <message>
        <source>Done by %1 in %2 go. . . Well Done!</source>
        <extracomment>The printed line under the title: %1 is the pupil&apos;s name(s), %2 the number of goes, here 1, praised.</extracomment>
        <translation>Fait par %1 en %2 essai. . . Bravo !</translation>
    </message>
    <message>
        <source>Done by %1 in %2 goes, which is not bad at all.</source>
        <extracomment>The same line for two or three goes: %1 the name(s), %2 the number.</extracomment>
        <translation>Fait par %1 en %2 essais, ce qui n&apos;est pas mal du tout.</translation>
    </message>
    <message>
        <source>Done by %1 in %2 goes.  Maybe you should do a bit more revision. . . .</source>
        <extracomment>The same line for four goes or more: %1 the name(s), %2 the number.</extracomment>
        <translation>Fait par %1 en %2 essais. Tu devrais peut-être réviser encore un peu. . . .</translation>
    </message>
</context>
<context>
    <name>WordFillText</name>
    <message>
        <source>   All green plants take in carbon dioxide in a process called photosynthesis.  They use this gas together with water to make carbohydrates such as glucose.</source>
        <extracomment>Paragraph 1 of the word fill, three lines at most. Blanks 1 to 4 cover &quot;plants&quot;, &quot;photosynthesis&quot;, &quot;water&quot; and &quot;glucose&quot; in it: keep each of those words whole, as its translation in the word list, in any letter case.</extracomment>
        <translation>   Toutes les plantes vertes absorbent du dioxyde de carbone grâce à un processus appelé photosynthèse. Avec ce gaz et de l&apos;eau, elles fabriquent des glucides comme le glucose.</translation>
    </message>
    <message>
        <source>   Animals eat plants.  Some animals eat other animals.  This means that the carbon taken in by plants eventually gets in to all animals.</source>
        <extracomment>Paragraph 2, two lines at most. Blank 5 covers the third &quot;animals&quot; (counting &quot;Animals&quot;), blank 6 the second &quot;plants&quot;.</extracomment>
        <translation>   Les animaux mangent des plantes. Certains mangent d&apos;autres animaux. Le carbone des plantes arrive ainsi dans tous les animaux.</translation>
    </message>
    <message>
        <source>   Animals and plants give out carbon as carbon dioxide as they respire.</source>
        <extracomment>Paragraph 3, one line only. Blank 7 covers the second &quot;carbon&quot;, blank 8 &quot;dioxide&quot;.</extracomment>
        <translation>   En respirant, animaux et plantes rejettent du dioxyde de carbone.</translation>
    </message>
    <message>
        <source>   Dead animals and plants are decomposed by bacteria and fungi.  The carbon they contained is given out as the bacteria and fungi respire.</source>
        <extracomment>Paragraph 4, three lines at most. Blank 9 covers the first &quot;bacteria&quot;, blank 10 &quot;respire&quot;.</extracomment>
        <translation>   Bactéries et champignons décomposent les animaux et les plantes morts. Le carbone qu&apos;ils contenaient est rejeté quand les bactéries et les champignons respirent.</translation>
    </message>
    <message>
        <source>   Power stations, factories, houses and anything else which burn fuel give out carbon dioxide.  This is called combustion.</source>
        <extracomment>Paragraph 5, two lines at most. Blank 11 covers &quot;burn&quot;, blank 12 &quot;combustion&quot;.</extracomment>
        <translation>   Centrales, usines et maisons brûlent du combustible et rejettent du dioxyde de carbone. C&apos;est la combustion.</translation>
    </message>
    <message>
        <source>1, 2, 3, 4 and 5 go on all the time without stopping.  The carbon circulates and we have: </source>
        <extracomment>The closing sentence, two lines, ending where the big &quot;the Tallowmere&quot; follows it on the second line. Blank 13 covers &quot;carbon&quot;.</extracomment>
        <translation>1, 2, 3, 4 et 5 se déroulent sans jamais s&apos;arrêter. Le carbone circule et nous avons : </translation>
    </message>
    <message>
        <source>water</source>
        <extracomment>A hidden word (blank 3) and an entry of the word list: all small letters.</extracomment>
        <translation>eau</translation>
    </message>
    <message>
        <source>dioxide</source>
        <extracomment>A hidden word (blank 8, the second half of &quot;carbon dioxide&quot; in paragraph 3) and an entry of the word list: all small letters. Where your language writes the gas as one word, this can be the whole word, with blank 7 on the &quot;carbon&quot; before it.</extracomment>
        <translation>dioxyde</translation>
    </message>
    <message>
        <source>plants</source>
        <extracomment>A hidden word (blanks 1 and 6) and an entry of the word list: all small letters.</extracomment>
        <translation>plantes</translation>
    </message>
    <message>
        <source>carbon</source>
        <extracomment>A hidden word (blanks 7 and 13) and an entry of the word list: all small letters.</extracomment>
        <translation>carbone</translation>
    </message>
    <message>
        <source>photosynthesis</source>
        <extracomment>A hidden word (blank 2) and an entry of the word list: all small letters.</extracomment>
        <translation>photosynthèse</translation>
    </message>
    <message>
        <source>bacteria</source>
        <extracomment>A hidden word (blank 9) and an entry of the word list: all small letters.</extracomment>
        <translation>bactéries</translation>
    </message>
    <message>
        <source>animals</source>
        <extracomment>A hidden word (blank 5) and an entry of the word list: all small letters.</extracomment>
        <translation>animaux</translation>
    </message>
    <message>
        <source>burn</source>
        <extracomment>A hidden word (blank 11, a verb: what power stations do with fuel) and an entry of the word list: all small letters.</extracomment>
        <translation>brûlent</translation>
    </message>
    <message>
        <source>combustion</source>
        <extracomment>A hidden word (blank 12) and an entry of the word list: all small letters.</extracomment>
        <translation>combustion</translation>
    </message>
    <message>
        <source>glucose</source>
        <extracomment>A hidden word (blank 4) and an entry of the word list: all small letters.</extracomment>
        <translation>glucose</translation>
    </message>
    <message>
        <source>respire</source>
        <extracomment>A hidden word (blank 10, a verb: what the bacteria and fungi do) and an entry of the word list: all small letters.</extracomment>
        <translation>respirent</translation>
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
        <translation>2</translation>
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
        <translation>Ouvrir l&apos;écran d&apos;accueil, puis quitter aussitôt (pour vérifier une installation).</translation>
    </message>
    <message>
        <source>not enough memory to start</source>
        <translation>pas assez de mémoire pour démarrer</translation>
    </message>
    <message>
        <source>With --set-print-password: set it for every user of this computer (needs root).</source>
        <translation>Avec --set-print-password : le définir pour tous les utilisateurs de cet ordinateur (il faut être root).</translation>
    </message>
    <message>
        <source>A carbon-cycle teaching program.</source>
        <translation>Un logiciel pour apprendre le cycle du carbone.</translation>
    </message>
    <message>
        <source>no display found (DISPLAY is not set); to run without a screen, use: xvfb-run -a tallowmere</source>
        <extracomment>Said on the terminal when the program cannot open its window. DISPLAY and xvfb-run -a tallowmere stay as they are.</extracomment>
        <translation>aucun affichage trouvé (DISPLAY n&apos;est pas défini) ; pour lancer le programme sans écran : xvfb-run -a tallowmere</translation>
    </message>
    <message>
        <source>the display %1 (DISPLAY) cannot be reached; to run without a screen, use: xvfb-run -a tallowmere</source>
        <extracomment>Said on the terminal when the program cannot open its window. %1 is the X display&apos;s name, such as :0. DISPLAY and xvfb-run -a tallowmere stay as they are.</extracomment>
        <translation>l&apos;affichage %1 (DISPLAY) est injoignable ; pour lancer le programme sans écran : xvfb-run -a tallowmere</translation>
    </message>
    <message>
        <source>the Wayland display %1 (WAYLAND_DISPLAY) cannot be reached, and there is no X display; to run without a screen, use: xvfb-run -a tallowmere</source>
        <extracomment>Said on the terminal when the program cannot open its window. %1 is the Wayland display&apos;s name, such as wayland-0. WAYLAND_DISPLAY and xvfb-run -a tallowmere stay as they are.</extracomment>
        <translation>l&apos;affichage Wayland %1 (WAYLAND_DISPLAY) est injoignable, et il n&apos;y a pas d&apos;affichage X ; pour lancer le programme sans écran : xvfb-run -a tallowmere</translation>
    </message>
    <message>
        <source>this Wayland desktop has no X display (Xwayland), and Qt&apos;s Wayland support is not installed: install the package qt6-wayland</source>
        <extracomment>Said on the terminal when the program cannot open its window on a Wayland desktop. Xwayland and qt6-wayland are names and stay as they are.</extracomment>
        <translation>ce bureau Wayland n&apos;a pas d&apos;affichage X (Xwayland), et la prise en charge de Wayland par Qt n&apos;est pas installée : installez le paquet qt6-wayland</translation>
    </message>
    <message>
        <source>Set the printing password for this user, where the school has set none: it is read from the terminal without echo, or from standard input, and only its hash is stored.</source>
        <translation>Définir le mot de passe d&apos;impression de cet utilisateur, si l&apos;établissement n&apos;en a défini aucun : il est lu sans écho depuis le terminal, ou depuis l&apos;entrée standard, et seule son empreinte est enregistrée.</translation>
    </message>
    <message>
        <source>Collect the records of the pages filed in a results folder into results.csv and class-overview.pdf there.</source>
        <translation>Rassembler les fiches des pages déposées dans un dossier des résultats dans results.csv et class-overview.pdf, au même endroit.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>dossier</translation>
    </message>
    <message>
        <source>With --collect-results: write the two files into this folder instead.</source>
        <translation>Avec --collect-results : écrire plutôt les deux fichiers dans ce dossier.</translation>
    </message>
</context>
<context>
    <name>tallowmere::FrmAbout</name>
    <message>
        <source>About this Program.</source>
        <extracomment>The exit screen&apos;s title; every way out of the program passes through it.</extracomment>
        <translation>À propos de ce programme.</translation>
    </message>
    <message>
        <source>Zelbrook Presents</source>
        <extracomment>Above the program&apos;s name; &quot;Zelbrook&quot; is the maker&apos;s name.</extracomment>
        <translation>Zelbrook présente</translation>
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
        <translation>&amp;Quitter.</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <extracomment>Goes back to the main window and what is open in it.</extracomment>
        <translation>&amp;Retour</translation>
    </message>
</context>
<context>
    <name>tallowmere::FrmEnd</name>
    <message>
        <source>Well Done!</source>
        <extracomment>The end screen&apos;s title, after the page is printed.</extracomment>
        <translation>Bravo !</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <extracomment>The end screen&apos;s two buttons; their access keys must differ.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>Well Done.</source>
        <translation>Bravo.</translation>
    </message>
    <message>
        <source>You have now finished the carbon cycle challenge.  Now choose one of the buttons below.</source>
        <extracomment>The end screen&apos;s text: two lines at most.</extracomment>
        <translation>Tu as terminé le défi du cycle du carbone. Choisis maintenant l&apos;un des boutons ci-dessous.</translation>
    </message>
</context>
<context>
    <name>tallowmere::FrmFill</name>
    <message>
        <source>Word Fill</source>
        <extracomment>The word fill&apos;s title.</extracomment>
        <translation>Texte à trous</translation>
    </message>
    <message>
        <source>&amp;Show words &gt;&gt;</source>
        <extracomment>The button that starts the flashing word list; it reads &quot;Stop Words&quot; while the list runs. Its access key must differ from &quot;Check Your Answers&quot; and the main window&apos;s menus.</extracomment>
        <translation>Voir les &amp;mots &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Stop Words</source>
        <extracomment>The word list button while the list runs: the same access key as &quot;Show words &gt;&gt;&quot;.</extracomment>
        <translation>Arrêter les &amp;mots</translation>
    </message>
    <message>
        <source>(this blank)</source>
        <extracomment>Read aloud by a screen reader, in the sentence of the blank the pupil is in, in place of that blank&apos;s word.</extracomment>
        <translation>(ce trou)</translation>
    </message>
    <message>
        <source>(blank %1)</source>
        <translation>(trou %1)</translation>
    </message>
    <message>
        <source>Click, then type on top of the lines to fill in the missing words:</source>
        <extracomment>The word fill&apos;s heading: one line across the screen.</extracomment>
        <translation>Clique, puis écris sur les lignes les mots qui manquent :</translation>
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
        <translation>le Tallowmere</translation>
    </message>
    <message>
        <source>Blank %1 of %2</source>
        <extracomment>The name a screen reader gives blank %1 of the %2 blanks.</extracomment>
        <translation>Trou %1 sur %2</translation>
    </message>
    <message>
        <source>&amp;Check Your Answers</source>
        <extracomment>The button that checks every blank; its access key must differ from &quot;Show words &gt;&gt;&quot;.</extracomment>
        <translation>Vérifier tes &amp;réponses</translation>
    </message>
</context>
<context>
    <name>tallowmere::FrmIntro</name>
    <message>
        <source>Welcome!</source>
        <extracomment>The welcome screen&apos;s title.</extracomment>
        <translation>Bienvenue !</translation>
    </message>
    <message>
        <source>  The aim is to re-order a muddled Tallowmere diagram.  You may change the direction of some arrows using the%1button, or change labels by clicking the smaller &quot;Next&quot; button like this:</source>
        <extracomment>The welcome screen&apos;s first paragraph, about three lines. %1 is a gap of spaces where the picture of the &quot;Reverse Arrow&quot; button stands, after the last word of the first line: keep it there, padding with spaces if need be, so the picture covers no word. The paragraph ends beside the picture of a label box with its &quot;Next&quot; button.</extracomment>
        <translation>  Remets en ordre un schéma Tallowmere mélangé. Tu peux changer le sens de certaines flèches avec le bouton%1et les étiquettes avec le petit bouton « Suite », comme ceci :</translation>
    </message>
    <message>
        <source>   When you think that you have everything right, select:%1from the menu bar at the top of the screen.</source>
        <extracomment>The welcome screen&apos;s second paragraph, two lines. %1 is a gap of spaces where the &quot;Check Arrangement&quot; label stands, at the end of the first line: keep it there, padding with spaces if need be, so the label covers no word.</extracomment>
        <translation>   Quand tu penses que tout est juste, choisis :%1                          dans la barre de menus en haut de l&apos;écran.</translation>
    </message>
    <message>
        <source>  Please type your name(s) into the box below and then press &quot;Return&quot;.</source>
        <extracomment>The welcome screen&apos;s prompt above the name box: at most two lines.</extracomment>
        <translation>  Écris ton nom (ou vos noms) dans la case ci-dessous, puis appuie sur « Entrée ».</translation>
    </message>
    <message>
        <source>Reverse Arrow</source>
        <extracomment>Drawn inside the small picture of the diagram&apos;s button: keep it the same as the diagram&apos;s own &quot;Reverse Arrow&quot; button.</extracomment>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Photosynthesis</source>
        <extracomment>Drawn inside the small picture of a diagram label box, about 14 letters wide; the same word as the diagram&apos;s own caption.</extracomment>
        <translation>Photosynthèse</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The tiny &quot;Next&quot; button in the picture of a label box: about 4 letters.</extracomment>
        <translation>Suite</translation>
    </message>
    <message>
        <source>Zelbrook 1995</source>
        <extracomment>The maker&apos;s name and year on a small panel.</extracomment>
        <translation>Zelbrook 1995</translation>
    </message>
    <message>
        <source>The Tallowmere</source>
        <translation>Le Tallowmere</translation>
    </message>
    <message>
        <source>Check Arrangement</source>
        <extracomment>The label standing in the gap of the second paragraph: the diagram&apos;s menu command, without its access key.</extracomment>
        <translation>Vérifier le schéma</translation>
    </message>
    <message>
        <source>Your name(s)</source>
        <translation>Ton nom ou vos noms</translation>
    </message>
    <message>
        <source> &quot;Reverse Arrow&quot; </source>
        <extracomment>Read aloud by a screen reader in place of the picture of the button in the text.</extracomment>
        <translation> « Inverser » </translation>
    </message>
    <message>
        <source> &quot;Check Arrangement&quot; </source>
        <extracomment>Read aloud by a screen reader in place of the label in the text.</extracomment>
        <translation> « Vérifier le schéma » </translation>
    </message>
    <message>
        <source>A label box reading &quot;Photosynthesis&quot; with its small &quot;Next&quot; button under it</source>
        <extracomment>Read aloud by a screen reader for the picture beside the first paragraph.</extracomment>
        <translation>Une étiquette « Photosynthèse » avec son petit bouton « Suite » en dessous</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Please check that you spelled your name(s) right

You typed &apos;%1&apos;.

	Is that correct?</source>
        <extracomment>The question that asks the pupil to check the name(s) they typed (%1).</extracomment>
        <translation>Vérifie que ton nom (ou vos noms) est bien écrit.

Tu as tapé « %1 ».

	Est-ce correct ?</translation>
    </message>
    <message>
        <source>Check your name.</source>
        <extracomment>The title of the box that asks about the name.</extracomment>
        <translation>Vérifie ton nom.</translation>
    </message>
</context>
<context>
    <name>tallowmere::FrmSmiley</name>
    <message>
        <source>Congratulations!</source>
        <extracomment>The title of the screen with the smiley, shown when every word is right.</extracomment>
        <translation>Félicitations !</translation>
    </message>
    <message>
        <source>&amp;Print Text</source>
        <extracomment>The three buttons under the smiley; their access keys must differ.</extracomment>
        <translation>&amp;Imprimer le texte</translation>
    </message>
    <message>
        <source>&amp;Exit Program</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Do it again</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>Now use the buttons to choose what to do next.</source>
        <translation>Choisis maintenant avec les boutons ce que tu veux faire.</translation>
    </message>
    <message>
        <source>Well Done! </source>
        <extracomment>In big letters above the smiley.</extracomment>
        <translation>Bravo ! </translation>
    </message>
    <message>
        <source>A big smiling face</source>
        <extracomment>Read aloud by a screen reader for the smiley.</extracomment>
        <translation>Un grand visage souriant</translation>
    </message>
    <message>
        <source>The page was printed.</source>
        <extracomment>Told to a screen reader once the page has been printed, just before the next screen.</extracomment>
        <translation>La page a été imprimée.</translation>
    </message>
    <message>
        <source>Printing the page…</source>
        <translation>Impression de la page…</translation>
    </message>
</context>
<context>
    <name>tallowmere::FrmTallowmere</name>
    <message>
        <source>Respiration</source>
        <extracomment>A caption of a label box on the diagram&apos;s arrows: the right one for the animals&apos; and the decomposers&apos; arrows.</extracomment>
        <translation>Respiration</translation>
    </message>
    <message>
        <source>Breathing</source>
        <extracomment>A caption of the diagram&apos;s arrows; a wrong one, so a word other than &quot;Respiration&quot;.</extracomment>
        <translation>Ventilation</translation>
    </message>
    <message>
        <source>Photosynthesis</source>
        <extracomment>A caption of the diagram&apos;s arrows: the right one for the arrow into the plants.</extracomment>
        <translation>Photosynthèse</translation>
    </message>
    <message>
        <source>Combustion</source>
        <extracomment>A caption of the diagram&apos;s arrows: the right one for the factory&apos;s arrow.</extracomment>
        <translation>Combustion</translation>
    </message>
    <message>
        <source>Decay</source>
        <extracomment>A caption of the diagram&apos;s arrows, and of the decomposers&apos; box (the same word in both).</extracomment>
        <translation>Décomposition</translation>
    </message>
    <message>
        <source>Bugs</source>
        <extracomment>A name for the decomposers&apos; box; a wrong one.</extracomment>
        <translation>Bestioles</translation>
    </message>
    <message>
        <source>Macro-Organisms</source>
        <extracomment>A name for the decomposers&apos; box; a wrong one.</extracomment>
        <translation>Macro-organismes</translation>
    </message>
    <message>
        <source>Decay Organisms</source>
        <extracomment>The right name for the decomposers&apos; box: the decomposers.</extracomment>
        <translation>Décomposeurs</translation>
    </message>
    <message>
        <source>Decaying Insects</source>
        <extracomment>A name for the decomposers&apos; box; a wrong one.</extracomment>
        <translation>Insectes en décomposition</translation>
    </message>
    <message>
        <source>Deep-sea drilling</source>
        <extracomment>A caption of the box between Death and the fossil fuels; a wrong one.</extracomment>
        <translation>Forage en mer profonde</translation>
    </message>
    <message>
        <source>Fossil fuels slowly produced</source>
        <extracomment>The right caption of the box between Death and the fossil fuels.</extracomment>
        <translation>Combustibles fossiles formés lentement</translation>
    </message>
    <message>
        <source>Rotting</source>
        <extracomment>A caption of the box between Death and the fossil fuels; a wrong one.</extracomment>
        <translation>Pourriture</translation>
    </message>
    <message>
        <source>Fossil fuels quickly produced</source>
        <extracomment>A caption of the box between Death and the fossil fuels; a wrong one.</extracomment>
        <translation>Combustibles fossiles formés vite</translation>
    </message>
    <message>
        <source>Zelbrook&apos;s Tallowmere </source>
        <extracomment>The diagram&apos;s title; &quot;Zelbrook&quot; is the maker&apos;s name.</extracomment>
        <translation>Le Tallowmere de Zelbrook </translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The tiny button under each label box that steps its caption on: about 4 letters.</extracomment>
        <translation>Suite</translation>
    </message>
    <message>
        <source>Reverse Arrow</source>
        <extracomment>The small button beside an arrow that turns it round, about 14 letters.</extracomment>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Carbon Dioxide in Atmosphere</source>
        <extracomment>The big panel across the top of the diagram: the air.</extracomment>
        <translation>Dioxyde de carbone dans l&apos;atmosphère</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Mort</translation>
    </message>
    <message>
        <source>Peat, Coal, Oil and Gas</source>
        <translation>Tourbe, charbon, pétrole et gaz</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Check Arrangement</source>
        <extracomment>The diagram&apos;s menu command that counts the right items; the welcome screen names it.</extracomment>
        <translation>&amp;Vérifier le schéma</translation>
    </message>
    <message>
        <source>On the arrow between the decomposers and the atmosphere</source>
        <extracomment>Read aloud by a screen reader to say where a label box stands.</extracomment>
        <translation>Sur la flèche entre les décomposeurs et l&apos;atmosphère</translation>
    </message>
    <message>
        <source>On the arrow between the animals and the atmosphere</source>
        <translation>Sur la flèche entre les animaux et l&apos;atmosphère</translation>
    </message>
    <message>
        <source>On the arrow from the plants to the atmosphere</source>
        <translation>Sur la flèche qui va des plantes à l&apos;atmosphère</translation>
    </message>
    <message>
        <source>On the arrow from the atmosphere to the plants</source>
        <translation>Sur la flèche qui va de l&apos;atmosphère aux plantes</translation>
    </message>
    <message>
        <source>On the arrow between the factory and the atmosphere</source>
        <translation>Sur la flèche entre l&apos;usine et l&apos;atmosphère</translation>
    </message>
    <message>
        <source>The name of the decomposers</source>
        <translation>Le nom des décomposeurs</translation>
    </message>
    <message>
        <source>On the arrow from Death to the fossil fuels</source>
        <translation>Sur la flèche qui va de la mort aux combustibles fossiles</translation>
    </message>
    <message>
        <source>Changes the label box that reads %1</source>
        <extracomment>Read aloud for a &quot;Next&quot; button: %1 is the caption its box shows now.</extracomment>
        <translation>Change l&apos;étiquette qui affiche %1</translation>
    </message>
    <message>
        <source>the decomposers</source>
        <extracomment>Put into &quot;The arrow between %1 and the atmosphere ...&quot; by a screen reader.</extracomment>
        <translation>les décomposeurs</translation>
    </message>
    <message>
        <source>the animals</source>
        <translation>les animaux</translation>
    </message>
    <message>
        <source>the factory</source>
        <translation>l&apos;usine</translation>
    </message>
    <message>
        <source>The arrow between %1 and the atmosphere points into the atmosphere</source>
        <extracomment>Read aloud: %1 is &quot;the decomposers&quot;, &quot;the animals&quot; or &quot;the factory&quot;.</extracomment>
        <translation>La flèche entre %1 et l&apos;atmosphère pointe vers l&apos;atmosphère</translation>
    </message>
    <message>
        <source>The arrow between %1 and the atmosphere points away from the atmosphere, into %1</source>
        <translation>La flèche entre %1 et l&apos;atmosphère part de l&apos;atmosphère et pointe vers %1</translation>
    </message>
    <message>
        <source>The arrow from the plants into the atmosphere</source>
        <extracomment>Read aloud by a screen reader for the fixed arrows and the pictures.</extracomment>
        <translation>La flèche qui va des plantes dans l&apos;atmosphère</translation>
    </message>
    <message>
        <source>The arrow from the atmosphere into the plants</source>
        <translation>La flèche qui va de l&apos;atmosphère dans les plantes</translation>
    </message>
    <message>
        <source>The arrow from the animals to Death</source>
        <translation>La flèche qui va des animaux à la mort</translation>
    </message>
    <message>
        <source>The arrow from the plants to Death</source>
        <translation>La flèche qui va des plantes à la mort</translation>
    </message>
    <message>
        <source>The arrow from Death to the decomposers</source>
        <translation>La flèche qui va de la mort aux décomposeurs</translation>
    </message>
    <message>
        <source>The arrow from Death to the fossil fuels</source>
        <translation>La flèche qui va de la mort aux combustibles fossiles</translation>
    </message>
    <message>
        <source>The arrow from the fossil fuels to the factory</source>
        <translation>La flèche qui va des combustibles fossiles à l&apos;usine</translation>
    </message>
    <message>
        <source>The animals: a cow and a man</source>
        <translation>Les animaux : une vache et un homme</translation>
    </message>
    <message>
        <source>The plants: a tree</source>
        <translation>Les plantes : un arbre</translation>
    </message>
    <message>
        <source>The factory</source>
        <translation>L&apos;usine</translation>
    </message>
    <message>
        <source>Smoke from the factory chimney</source>
        <translation>La fumée de la cheminée de l&apos;usine</translation>
    </message>
    <message>
        <source>The decomposers: a bone and beetles</source>
        <translation>Les décomposeurs : un os et des scarabées</translation>
    </message>
    <message>
        <source>You got %1 out of 10.</source>
        <extracomment>The box after a check with items wrong: %1 is the number right, below 10.</extracomment>
        <translation>Tu as %1 sur 10.</translation>
    </message>
    <message>
        <source>Press OK to try again</source>
        <translation>Appuie sur OK pour réessayer</translation>
    </message>
    <message>
        <source>Hard Luck</source>
        <translation>Dommage</translation>
    </message>
    <message>
        <source>That&apos;s right!</source>
        <extracomment>The box after a check with every item right; OK goes on to the word fill.</extracomment>
        <translation>C&apos;est juste !</translation>
    </message>
    <message>
        <source>Press OK to go on to the next task.</source>
        <translation>Appuie sur OK pour passer à l&apos;exercice suivant.</translation>
    </message>
    <message>
        <source>Well Done!</source>
        <translation>Bravo !</translation>
    </message>
    <message>
        <source>Next: the arrow between the decomposers and the atmosphere</source>
        <translation>Suite : la flèche entre les décomposeurs et l&apos;atmosphère</translation>
    </message>
    <message>
        <source>Next: the arrow between the animals and the atmosphere</source>
        <translation>Suite : la flèche entre les animaux et l&apos;atmosphère</translation>
    </message>
    <message>
        <source>Next: the arrow from the plants to the atmosphere</source>
        <translation>Suite : la flèche qui va des plantes à l&apos;atmosphère</translation>
    </message>
    <message>
        <source>Next: the arrow from the atmosphere to the plants</source>
        <translation>Suite : la flèche qui va de l&apos;atmosphère aux plantes</translation>
    </message>
    <message>
        <source>Next: the arrow between the factory and the atmosphere</source>
        <translation>Suite : la flèche entre l&apos;usine et l&apos;atmosphère</translation>
    </message>
    <message>
        <source>Next: the name of the decomposers</source>
        <translation>Suite : le nom des décomposeurs</translation>
    </message>
    <message>
        <source>Next: the arrow from Death to the fossil fuels</source>
        <translation>Suite : la flèche qui va de la mort aux combustibles fossiles</translation>
    </message>
    <message>
        <source>Reverse Arrow: between the decomposers and the atmosphere</source>
        <translation>Inverser la flèche entre les décomposeurs et l&apos;atmosphère</translation>
    </message>
    <message>
        <source>Reverse Arrow: between the animals and the atmosphere</source>
        <translation>Inverser la flèche entre les animaux et l&apos;atmosphère</translation>
    </message>
    <message>
        <source>Reverse Arrow: between the factory and the atmosphere</source>
        <translation>Inverser la flèche entre l&apos;usine et l&apos;atmosphère</translation>
    </message>
</context>
<context>
    <name>tallowmere::FrmWrongBlank</name>
    <message>
        <source>WRONG!</source>
        <extracomment>The feedback screen&apos;s title, shown when a word is wrong.</extracomment>
        <translation>FAUX !</translation>
    </message>
    <message>
        <source>Try Again...</source>
        <extracomment>The button that closes the feedback screen.</extracomment>
        <translation>Réessayer...</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>Read aloud for a blank left empty.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>Blank %1</source>
        <extracomment>Read aloud with the word typed into blank %1.</extracomment>
        <translation>Trou %1</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>Read aloud for the happy face beside a right word.</extracomment>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <extracomment>Read aloud for the sad face beside a wrong word.</extracomment>
        <translation>faux</translation>
    </message>
    <message>
        <source>You have had </source>
        <extracomment>The feedback screen&apos;s foot: this, then the number of goes in a box of its own, then &quot; go.&quot; or &quot; goes.&quot;, which end the sentence. Right-aligned against the number.</extracomment>
        <translation>Tu as essayé </translation>
    </message>
    <message>
        <source>Goes</source>
        <extracomment>Stands after the number until the first check writes &quot; go.&quot; or &quot; goes.&quot; there: the word for goes in that sentence.</extracomment>
        <translation>fois</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 réponses justes sur %2</translation>
    </message>
    <message numerus="yes">
        <source> goes.</source>
        <extracomment>The feedback screen&apos;s foot reads &quot;You have had&quot;, the number of goes in a box of its own, then this, in the form for that number: &quot; go.&quot; or &quot; goes.&quot; in English. At most about five letters; the box of the number leaves a small gap before it.</extracomment>
        <translation>
            <numerusform> fois.</numerusform>
            <numerusform> fois.</numerusform>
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
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Re&amp;Start</source>
        <extracomment>Opens a fresh welcome screen. The word fill&apos;s &quot;Show words &gt;&gt;&quot; may share its access key: the word fill&apos;s own buttons win there.</extracomment>
        <translation>&amp;Nouveau départ</translation>
    </message>
</context>
</TS>
