<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ClassResults</name>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; cannot be read as a results list, so it was left as it is and nothing was written.</source>
        <extracomment>The collect command&apos;s report: an earlier results.csv it cannot read is left alone.</extracomment>
        <translation>«%1» en «%2» no se puede leer como lista de resultados, así que se ha dejado como está y no se ha escrito nada.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: %2.</source>
        <extracomment>The collect command&apos;s report: a file of the folder it did not take, and why.
----------
Why a PDF in the results folder was skipped: the program files none alone.</extracomment>
        <translation>Omitido «%1»: %2.</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <extracomment>Why a file was skipped: a link, a folder, a FIFO or a device.</extracomment>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>too large for a record</source>
        <translation>demasiado grande para una ficha</translation>
    </message>
    <message>
        <source>cut off before its end</source>
        <translation>cortado antes de su final</translation>
    </message>
    <message>
        <source>not a record of a page</source>
        <translation>no es la ficha de una página</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>dañado</translation>
    </message>
    <message>
        <source>it names another page, &quot;%1&quot;</source>
        <translation>indica otra página, «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; says it was filed by %2, but it belongs to %3: it is listed under %3.</source>
        <extracomment>The collect command&apos;s report: a record that names an account other than its owner.</extracomment>
        <translation>«%1» dice que lo guardó %2, pero pertenece a %3: figura a nombre de %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written in &quot;%2&quot;: %3. Collect into a folder of your own instead, with --into FOLDER.</source>
        <extracomment>The collect command&apos;s report: a file it may not replace, and what to do.</extracomment>
        <translation>«%1» no se puede escribir en «%2»: %3. Reúna los resultados en una carpeta propia, con --into CARPETA.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written in &quot;%2&quot;: %3.</source>
        <translation>«%1» no se puede escribir en «%2»: %3.</translation>
    </message>
    <message>
        <source>The results folder &quot;%1&quot; cannot be opened: %2.</source>
        <extracomment>The collect command&apos;s report: the folder named on its command line cannot be opened.</extracomment>
        <translation>La carpeta de resultados «%1» no se puede abrir: %2.</translation>
    </message>
    <message>
        <source>The results folder &quot;%1&quot; cannot be listed: %2. The teacher&apos;s account needs to be in the folder&apos;s group, and the group needs to read it.</source>
        <extracomment>The collect command&apos;s report: the teacher&apos;s account may not list the folder.</extracomment>
        <translation>No se puede listar la carpeta de resultados «%1»: %2. La cuenta del profesor tiene que pertenecer al grupo de la carpeta, y el grupo tiene que poder leerla.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be opened: %2.</source>
        <translation>La carpeta «%1» no se puede abrir: %2.</translation>
    </message>
    <message>
        <source>not a page or a record</source>
        <translation>ni una página ni una ficha</translation>
    </message>
    <message>
        <source>Collected %1 records and %2 lines into &quot;%3&quot; and &quot;%4&quot; in &quot;%5&quot;.</source>
        <extracomment>The collect command&apos;s report once both files are written.</extracomment>
        <translation>Se han reunido %1 fichas y %2 líneas en «%3» y «%4» en «%5».</translation>
    </message>
    <message>
        <source>diagram</source>
        <extracomment>In the class overview: the pupil skipped the diagram by its hidden shortcut.</extracomment>
        <translation>esquema</translation>
    </message>
    <message>
        <source>word fill</source>
        <extracomment>In the class overview: the pupil filled the words by their hidden shortcut.</extracomment>
        <translation>texto con huecos</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In the class overview: no hidden shortcut was used.</extracomment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Hueco</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Class overview</source>
        <translation>Resumen de la clase</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Carpeta: %1</translation>
    </message>
    <message>
        <source>Pupils: %1    Pages: %2</source>
        <translation>Alumnos: %1    Páginas: %2</translation>
    </message>
    <message>
        <source>Wrong at the first check, blank by blank (number of pupils)</source>
        <extracomment>The class overview&apos;s chart: how many pupils had each blank wrong at the first check.</extracomment>
        <translation>Mal en la primera comprobación, hueco por hueco (número de alumnos)</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Goes</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Hidden shortcuts</source>
        <translation>Atajos ocultos</translation>
    </message>
    <message>
        <source>a page without its record</source>
        <translation>una página sin su ficha</translation>
    </message>
</context>
<context>
    <name>CupsLibrary</name>
    <message>
        <source>Printing is not installed on this computer: the print system&apos;s library cannot be loaded (%1).</source>
        <comment>%1 is the loader&apos;s own reason, such as a missing file</comment>
        <translation>La impresión no está instalada en este ordenador: no se puede cargar la biblioteca del sistema de impresión (%1).</translation>
    </message>
    <message>
        <source>Printing is not installed properly on this computer: the print system&apos;s library %1 lacks %2.</source>
        <comment>%1 is the library&apos;s file, %2 the names of its missing parts</comment>
        <translation>La impresión no está bien instalada en este ordenador: a la biblioteca %1 del sistema de impresión le falta %2.</translation>
    </message>
</context>
<context>
    <name>KeyDerivation</name>
    <message>
        <source>The OpenSSL library libcrypto.so.3 (package libssl3) cannot be loaded: %1</source>
        <translation>No se puede cargar la biblioteca OpenSSL libcrypto.so.3 (paquete libssl3): %1</translation>
    </message>
    <message>
        <source>The OpenSSL library %1 lacks PKCS5_PBKDF2_HMAC or EVP_sha256.</source>
        <translation>A la biblioteca OpenSSL %1 le falta PKCS5_PBKDF2_HMAC o EVP_sha256.</translation>
    </message>
</context>
<context>
    <name>PdfPrintJob</name>
    <message>
        <source>No printer is set up on this computer.</source>
        <translation>No hay ninguna impresora configurada en este ordenador.</translation>
    </message>
    <message>
        <source>The page could not be written to %1.</source>
        <translation>No se pudo escribir la página en %1.</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>No se pudo imprimir la página.</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>No se ha podido dibujar la página.</translation>
    </message>
    <message>
        <source>The print system of this computer is not running, so no printer can be reached.</source>
        <translation>El sistema de impresión de este ordenador no está en marcha, así que no se puede llegar a ninguna impresora.</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting pages.</source>
        <translation>La impresora %1 no acepta páginas.</translation>
    </message>
    <message>
        <source>The printer %1 is paused.</source>
        <translation>La impresora %1 está en pausa.</translation>
    </message>
    <message>
        <source>The printer %1 could not print the page.</source>
        <translation>La impresora %1 no ha podido imprimir la página.</translation>
    </message>
    <message>
        <source>The printer %1 took the page but then stopped answering. The page may still come out later, so look at the printer before you try again.</source>
        <extracomment>The print system took the page and then went silent; the program cancelled it as far as it could. %1 is the printer&apos;s name.</extracomment>
        <translation>La impresora %1 ha recibido la página, pero ha dejado de responder. Puede que la página salga más tarde, así que mira en la impresora antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>The printer does not answer.</source>
        <translation>La impresora no responde.</translation>
    </message>
    <message>
        <source>%1 is a link to another file, so the page was not written there.</source>
        <translation>%1 es un enlace a otro archivo, así que la página no se ha guardado allí.</translation>
    </message>
    <message>
        <source>%1 is a folder, so the page was not written there.</source>
        <translation>%1 es una carpeta, así que la página no se ha guardado allí.</translation>
    </message>
    <message>
        <source>%1 is not a plain file, so the page was not written there.</source>
        <translation>%1 no es un archivo normal, así que la página no se ha guardado allí.</translation>
    </message>
</context>
<context>
    <name>PrintPassword</name>
    <message>
        <source>New printing password: </source>
        <translation>Nueva contraseña de impresión: </translation>
    </message>
    <message>
        <source>The printing password must not be empty; nothing was changed.</source>
        <translation>La contraseña de impresión no puede estar vacía; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The printing password must not contain a NUL character; nothing was changed.</source>
        <translation>La contraseña de impresión no puede contener un carácter NUL; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Type it again: </source>
        <translation>Escríbala otra vez: </translation>
    </message>
    <message>
        <source>The two passwords differ; nothing was changed.</source>
        <translation>Las dos contraseñas no coinciden; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The printing password is set in %1.</source>
        <translation>La contraseña de impresión se ha guardado en %1.</translation>
    </message>
    <message>
        <source>Please enter the printing password.</source>
        <extracomment>The prompt of the box where the teacher types the printing password; the next text follows two lines below it.</extracomment>
        <translation>Escribe la contraseña de impresión.</translation>
    </message>
    <message>
        <source>(ask your teacher what the password is if you do not know.)</source>
        <translation>(Si no la sabes, pregunta la contraseña a tu profesor o profesora.)</translation>
    </message>
    <message>
        <source>The settings have a fault, so nothing can be printed. Please tell your teacher.</source>
        <extracomment>Told instead of asking for the printing password when a settings file has a fault; the faults follow, one a line, each naming its file and setting.</extracomment>
        <translation>Los ajustes tienen un error y no se puede imprimir nada. Avisa a tu profesor o profesora.</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>That was not right!</source>
        <extracomment>Told when the typed printing password is wrong; the box offers Retry and Cancel.</extracomment>
        <translation>¡No es correcta!</translation>
    </message>
    <message>
        <source>NO!</source>
        <translation>¡NO!</translation>
    </message>
    <message>
        <source>%1: the printing password setting is damaged.</source>
        <translation>%1: el ajuste de la contraseña de impresión está dañado.</translation>
    </message>
    <message>
        <source>HOME is not set, so this user has no settings folder; nothing was changed.</source>
        <translation>HOME no está definida, así que este usuario no tiene carpeta de ajustes; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The school&apos;s printing password in %1 is in force on this computer, so a password for this user alone would not count; nothing was changed. The school&apos;s password is changed with: sudo tallowmere --set-print-password --system</source>
        <translation>En este ordenador rige la contraseña de impresión del centro, que está en %1, así que una contraseña solo para este usuario no contaría; no se ha cambiado nada. La contraseña del centro se cambia con: sudo tallowmere --set-print-password --system</translation>
    </message>
    <message>
        <source>The school&apos;s settings file must be put right first; nothing was changed.</source>
        <translation>Primero hay que corregir el archivo de ajustes del centro; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The printing password is not valid UTF-8 text; nothing was changed.</source>
        <translation>La contraseña de impresión no es un texto UTF-8 válido; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The printing password must be at least %1 characters long; nothing was changed.</source>
        <translation>La contraseña de impresión debe tener al menos %1 caracteres; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Nothing can be printed until this is put right:</source>
        <translation>No se puede imprimir nada hasta que se corrija esto:</translation>
    </message>
    <message>
        <source>The printing password cannot be checked on this computer, so nothing can be printed. Please tell your teacher.</source>
        <translation>La contraseña de impresión no se puede comprobar en este ordenador y no se puede imprimir nada. Avisa a tu profesor o profesora.</translation>
    </message>
</context>
<context>
    <name>PrintedSummary</name>
    <message>
        <source>The page was not printed.</source>
        <extracomment>Told when the printer or the PDF file refused the page; the reason follows.</extracomment>
        <translation>La página no se ha imprimido.</translation>
    </message>
    <message>
        <source>Printing</source>
        <extracomment>The title of the box that tells of a printing fault.</extracomment>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>The page may not have been printed.</source>
        <extracomment>Told when the printer took the page and then fell silent; the reason follows.</extracomment>
        <translation>Puede que la página no se haya impreso.</translation>
    </message>
</context>
<context>
    <name>ResultFolder</name>
    <message>
        <source>Well Done!</source>
        <translation>¡Muy bien!</translation>
    </message>
    <message>
        <source>not bad at all</source>
        <translation>nada mal</translation>
    </message>
    <message>
        <source>a bit more revision</source>
        <translation>repasar un poco más</translation>
    </message>
    <message>
        <source>Please tell your teacher.</source>
        <translation>Avisa a tu profesor o profesora.</translation>
    </message>
    <message>
        <source>The results folder &quot;%1&quot; does not exist.</source>
        <translation>La carpeta de resultados «%1» no existe.</translation>
    </message>
    <message>
        <source>The results folder &quot;%1&quot; is not a folder.</source>
        <translation>La carpeta de resultados «%1» no es una carpeta.</translation>
    </message>
    <message>
        <source>The results folder &quot;%1&quot; cannot be written to.</source>
        <translation>No se puede escribir en la carpeta de resultados «%1».</translation>
    </message>
    <message>
        <source>The results folder &quot;%1&quot; is full.</source>
        <translation>La carpeta de resultados «%1» está llena.</translation>
    </message>
    <message>
        <source>The page could not be saved in the results folder &quot;%1&quot;: %2.</source>
        <translation>No se pudo guardar la página en la carpeta de resultados «%1»: %2.</translation>
    </message>
    <message>
        <source>The results folder &quot;%1&quot; is shared, but not set up to keep each pupil&apos;s pages from the others: it needs the set-group-ID and sticky bits (chmod 3773).</source>
        <extracomment>Told when the teacher&apos;s shared results folder lacks the set-up that keeps pages safe.</extracomment>
        <translation>La carpeta de resultados «%1» es compartida, pero no está configurada para proteger las páginas de cada alumno de los demás: necesita los bits set-group-ID y sticky (chmod 3773).</translation>
    </message>
</context>
<context>
    <name>ResultFolderJob</name>
    <message>
        <source>The page could not be written in the results folder &quot;%1&quot;. It may be full.</source>
        <translation>No se pudo escribir la página en la carpeta de resultados «%1». Puede que esté llena.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1: the setting &quot;%2&quot; is not known; names are case-sensitive (did you mean &quot;%3&quot;?).</source>
        <translation>%1: el ajuste «%2» no existe; los nombres distinguen entre mayúsculas y minúsculas (¿quería decir «%3»?).</translation>
    </message>
    <message>
        <source>%1: the setting &quot;%2&quot; is not known (known are %3).</source>
        <extracomment>%3 lists the settings the program knows, each in quotes, separated by commas.</extracomment>
        <translation>%1: el ajuste «%2» no existe (los ajustes conocidos son %3).</translation>
    </message>
    <message>
        <source>%1: the setting &quot;%2&quot; is not known (did you mean &quot;%3&quot;?).</source>
        <translation>%1: el ajuste «%2» no existe (¿quería decir «%3»?).</translation>
    </message>
    <message>
        <source>%1 is not a plain file, so it is not read.</source>
        <translation>%1 no es un archivo normal, así que no se lee.</translation>
    </message>
    <message>
        <source>%1: the setting &quot;%2&quot; counts only in the school&apos;s settings file, %3.</source>
        <translation>%1: el ajuste «%2» solo cuenta en el archivo de ajustes del centro, %3.</translation>
    </message>
    <message>
        <source>%1: the setting &quot;%2&quot; is damaged.</source>
        <translation>%1: el ajuste «%2» está dañado.</translation>
    </message>
    <message>
        <source>The settings have a fault, so some of them may not be as the school set them. Please tell your teacher.</source>
        <extracomment>Shown as the program starts when a settings file has a misspelt or damaged setting; the settings&apos; problems follow, one a line.</extracomment>
        <translation>Los ajustes tienen un error, así que quizá algunos no estén como los dejó el centro. Avisa a tu profesor o profesora.</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>no se puede crear su carpeta</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <source>The Tallowmere.</source>
        <extracomment>The printed page&apos;s title, in big letters.</extracomment>
        <translation>El Tallowmere.</translation>
    </message>
    <message>
        <source>1.   All green plants take in carbon dioxide in a process called 
photosynthesis.  They use this gas together with water to 
make carbohydrates such as glucose.</source>
        <extracomment>Paragraph 1 of the printed page, the word fill&apos;s text with every word in place. Each 
 starts a new printed line: keep the lines no longer than these, so that the page stays on one sheet.</extracomment>
        <translation>1.   Todas las plantas verdes absorben dióxido de carbono 
mediante un proceso llamado fotosíntesis. Con este gas y con 
agua fabrican hidratos de carbono como la glucosa.</translation>
    </message>
    <message>
        <source>2.   Animals eat plants.  Some animals eat other animals.  
This means that the carbon taken in by plants eventually 
gets in to all animals.</source>
        <extracomment>Paragraph 2 of the printed page; each 
 starts a new line.</extracomment>
        <translation>2.   Los animales comen plantas. Algunos comen otros animales. 
Así, el carbono de las plantas llega a todos los animales.</translation>
    </message>
    <message>
        <source>3.   Animals and plants give out carbon as carbon dioxide as 
they respire.</source>
        <extracomment>Paragraph 3 of the printed page; each 
 starts a new line.</extracomment>
        <translation>3.   Al respirar, los animales y las plantas expulsan 
dióxido de carbono.</translation>
    </message>
    <message>
        <source>4.   Dead animals and plants are decomposed by bacteria and 
fungi.  The carbon they contained is given out as the bacteria 
and fungi respire.</source>
        <extracomment>Paragraph 4 of the printed page; each 
 starts a new line.</extracomment>
        <translation>4.   Las bacterias y los hongos descomponen los animales y las 
plantas muertos. El carbono que contenían se libera cuando 
las bacterias y los hongos respiran.</translation>
    </message>
    <message>
        <source>5.   Power stations, factories, houses and anything else which 
burn fuel give out carbon dioxide.  This is called combustion.</source>
        <extracomment>Paragraph 5 of the printed page; each 
 starts a new line.</extracomment>
        <translation>5.   Centrales, fábricas y casas queman combustible y 
expulsan dióxido de carbono. Es la combustión.</translation>
    </message>
    <message>
        <source>1, 2, 3, 4 and 5 go on all the time without stopping.  The 
carbon circulates and we have: </source>
        <extracomment>The closing sentence of the printed page; each 
 starts a new line. The big &quot;the Tallowmere.&quot; follows on a line of its own.</extracomment>
        <translation>1, 2, 3, 4 y 5 ocurren todo el tiempo, sin parar. El 
carbono circula y tenemos: </translation>
    </message>
    <message>
        <source>the Tallowmere.</source>
        <extracomment>The printed page&apos;s last line, in big letters, ending the closing sentence.</extracomment>
        <translation>el Tallowmere.</translation>
    </message>
    <message>
        <source>Done by %1 in %2 go. . . Well Done!</source>
        <extracomment>The printed line under the title: %1 is the pupil&apos;s name(s), %2 the number of goes, here 1, praised.</extracomment>
        <translation>Hecho por %1 en %2 intento. . . ¡Muy bien!</translation>
    </message>
    <message>
        <source>Done by %1 in %2 goes, which is not bad at all.</source>
        <extracomment>The same line for two or three goes: %1 the name(s), %2 the number.</extracomment>
        <translation>Hecho por %1 en %2 intentos, lo que no está nada mal.</translation>
    </message>
    <message>
        <source>Done by %1 in %2 goes.  Maybe you should do a bit more revision. . . .</source>
        <extracomment>The same line for four goes or more: %1 the name(s), %2 the number.</extracomment>
        <translation>Hecho por %1 en %2 intentos. Quizá deberías repasar un poco más. . . .</translation>
    </message>
</context>
<context>
    <name>WordFillText</name>
    <message>
        <source>   All green plants take in carbon dioxide in a process called photosynthesis.  They use this gas together with water to make carbohydrates such as glucose.</source>
        <extracomment>Paragraph 1 of the word fill, three lines at most. Blanks 1 to 4 cover &quot;plants&quot;, &quot;photosynthesis&quot;, &quot;water&quot; and &quot;glucose&quot; in it: keep each of those words whole, as its translation in the word list, in any letter case.</extracomment>
        <translation>   Todas las plantas verdes absorben dióxido de carbono mediante un proceso llamado fotosíntesis. Con este gas y con agua fabrican hidratos de carbono como la glucosa.</translation>
    </message>
    <message>
        <source>   Animals eat plants.  Some animals eat other animals.  This means that the carbon taken in by plants eventually gets in to all animals.</source>
        <extracomment>Paragraph 2, two lines at most. Blank 5 covers the third &quot;animals&quot; (counting &quot;Animals&quot;), blank 6 the second &quot;plants&quot;.</extracomment>
        <translation>   Los animales comen plantas. Algunos comen otros animales. Así, el carbono de las plantas llega a todos los animales.</translation>
    </message>
    <message>
        <source>   Animals and plants give out carbon as carbon dioxide as they respire.</source>
        <extracomment>Paragraph 3, one line only. Blank 7 covers the second &quot;carbon&quot;, blank 8 &quot;dioxide&quot;.</extracomment>
        <translation>   Al respirar, los animales y las plantas expulsan dióxido de carbono.</translation>
    </message>
    <message>
        <source>   Dead animals and plants are decomposed by bacteria and fungi.  The carbon they contained is given out as the bacteria and fungi respire.</source>
        <extracomment>Paragraph 4, three lines at most. Blank 9 covers the first &quot;bacteria&quot;, blank 10 &quot;respire&quot;.</extracomment>
        <translation>   Las bacterias y los hongos descomponen los animales y las plantas muertos. El carbono que contenían se libera cuando las bacterias y los hongos respiran.</translation>
    </message>
    <message>
        <source>   Power stations, factories, houses and anything else which burn fuel give out carbon dioxide.  This is called combustion.</source>
        <extracomment>Paragraph 5, two lines at most. Blank 11 covers &quot;burn&quot;, blank 12 &quot;combustion&quot;.</extracomment>
        <translation>   Centrales, fábricas y casas queman combustible y expulsan dióxido de carbono. Es la combustión.</translation>
    </message>
    <message>
        <source>1, 2, 3, 4 and 5 go on all the time without stopping.  The carbon circulates and we have: </source>
        <extracomment>The closing sentence, two lines, ending where the big &quot;the Tallowmere&quot; follows it on the second line. Blank 13 covers &quot;carbon&quot;.</extracomment>
        <translation>1, 2, 3, 4 y 5 ocurren todo el tiempo, sin parar. El carbono circula y tenemos: </translation>
    </message>
    <message>
        <source>water</source>
        <extracomment>A hidden word (blank 3) and an entry of the word list: all small letters.</extracomment>
        <translation>agua</translation>
    </message>
    <message>
        <source>dioxide</source>
        <extracomment>A hidden word (blank 8, the second half of &quot;carbon dioxide&quot; in paragraph 3) and an entry of the word list: all small letters. Where your language writes the gas as one word, this can be the whole word, with blank 7 on the &quot;carbon&quot; before it.</extracomment>
        <translation>dióxido</translation>
    </message>
    <message>
        <source>plants</source>
        <extracomment>A hidden word (blanks 1 and 6) and an entry of the word list: all small letters.</extracomment>
        <translation>plantas</translation>
    </message>
    <message>
        <source>carbon</source>
        <extracomment>A hidden word (blanks 7 and 13) and an entry of the word list: all small letters.</extracomment>
        <translation>carbono</translation>
    </message>
    <message>
        <source>photosynthesis</source>
        <extracomment>A hidden word (blank 2) and an entry of the word list: all small letters.</extracomment>
        <translation>fotosíntesis</translation>
    </message>
    <message>
        <source>bacteria</source>
        <extracomment>A hidden word (blank 9) and an entry of the word list: all small letters.</extracomment>
        <translation>bacterias</translation>
    </message>
    <message>
        <source>animals</source>
        <extracomment>A hidden word (blank 5) and an entry of the word list: all small letters.</extracomment>
        <translation>animales</translation>
    </message>
    <message>
        <source>burn</source>
        <extracomment>A hidden word (blank 11, a verb: what power stations do with fuel) and an entry of the word list: all small letters.</extracomment>
        <translation>queman</translation>
    </message>
    <message>
        <source>combustion</source>
        <extracomment>A hidden word (blank 12) and an entry of the word list: all small letters.</extracomment>
        <translation>combustión</translation>
    </message>
    <message>
        <source>glucose</source>
        <extracomment>A hidden word (blank 4) and an entry of the word list: all small letters.</extracomment>
        <translation>glucosa</translation>
    </message>
    <message>
        <source>respire</source>
        <extracomment>A hidden word (blank 10, a verb: what the bacteria and fungi do) and an entry of the word list: all small letters.</extracomment>
        <translation>respiran</translation>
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
        <translation>Abrir la pantalla de bienvenida y salir enseguida (para comprobar una instalación).</translation>
    </message>
    <message>
        <source>not enough memory to start</source>
        <translation>no hay memoria suficiente para iniciar</translation>
    </message>
    <message>
        <source>With --set-print-password: set it for every user of this computer (needs root).</source>
        <translation>Con --set-print-password: establecerla para todos los usuarios de este ordenador (requiere root).</translation>
    </message>
    <message>
        <source>A carbon-cycle teaching program.</source>
        <translation>Un programa para aprender el ciclo del carbono.</translation>
    </message>
    <message>
        <source>no display found (DISPLAY is not set); to run without a screen, use: xvfb-run -a tallowmere</source>
        <extracomment>Said on the terminal when the program cannot open its window. DISPLAY and xvfb-run -a tallowmere stay as they are.</extracomment>
        <translation>no se ha encontrado ninguna pantalla (DISPLAY no está definida); para ejecutarlo sin pantalla, use: xvfb-run -a tallowmere</translation>
    </message>
    <message>
        <source>the display %1 (DISPLAY) cannot be reached; to run without a screen, use: xvfb-run -a tallowmere</source>
        <extracomment>Said on the terminal when the program cannot open its window. %1 is the X display&apos;s name, such as :0. DISPLAY and xvfb-run -a tallowmere stay as they are.</extracomment>
        <translation>no se puede acceder a la pantalla %1 (DISPLAY); para ejecutarlo sin pantalla, use: xvfb-run -a tallowmere</translation>
    </message>
    <message>
        <source>the Wayland display %1 (WAYLAND_DISPLAY) cannot be reached, and there is no X display; to run without a screen, use: xvfb-run -a tallowmere</source>
        <extracomment>Said on the terminal when the program cannot open its window. %1 is the Wayland display&apos;s name, such as wayland-0. WAYLAND_DISPLAY and xvfb-run -a tallowmere stay as they are.</extracomment>
        <translation>no se puede acceder a la pantalla de Wayland %1 (WAYLAND_DISPLAY), y no hay ninguna pantalla X; para ejecutarlo sin pantalla, use: xvfb-run -a tallowmere</translation>
    </message>
    <message>
        <source>this Wayland desktop has no X display (Xwayland), and Qt&apos;s Wayland support is not installed: install the package qt6-wayland</source>
        <extracomment>Said on the terminal when the program cannot open its window on a Wayland desktop. Xwayland and qt6-wayland are names and stay as they are.</extracomment>
        <translation>este escritorio Wayland no tiene pantalla X (Xwayland), y la compatibilidad de Qt con Wayland no está instalada: instale el paquete qt6-wayland</translation>
    </message>
    <message>
        <source>Set the printing password for this user, where the school has set none: it is read from the terminal without echo, or from standard input, and only its hash is stored.</source>
        <translation>Establecer la contraseña de impresión de este usuario, si el centro no ha establecido ninguna: se lee sin eco desde el terminal, o desde la entrada estándar, y solo se guarda su hash.</translation>
    </message>
    <message>
        <source>Collect the records of the pages filed in a results folder into results.csv and class-overview.pdf there.</source>
        <translation>Reunir las fichas de las páginas guardadas en una carpeta de resultados en results.csv y class-overview.pdf, en la misma carpeta.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>With --collect-results: write the two files into this folder instead.</source>
        <translation>Con --collect-results: escribir los dos archivos en esta carpeta.</translation>
    </message>
</context>
<context>
    <name>tallowmere::FrmAbout</name>
    <message>
        <source>About this Program.</source>
        <extracomment>The exit screen&apos;s title; every way out of the program passes through it.</extracomment>
        <translation>Acerca de este programa.</translation>
    </message>
    <message>
        <source>Zelbrook Presents</source>
        <extracomment>Above the program&apos;s name; &quot;Zelbrook&quot; is the maker&apos;s name.</extracomment>
        <translation>Zelbrook presenta</translation>
    </message>
    <message>
        <source>Tallowmere</source>
        <extracomment>The program&apos;s name, a brand word: usually kept.</extracomment>
        <translation>Tallowmere</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versión 1.0</translation>
    </message>
    <message>
        <source>&amp;Quit.</source>
        <extracomment>Ends the program; its access key differs from &quot;Restart&quot;&apos;s.</extracomment>
        <translation>&amp;Salir.</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <extracomment>Goes back to the main window and what is open in it.</extracomment>
        <translation>&amp;Volver</translation>
    </message>
</context>
<context>
    <name>tallowmere::FrmEnd</name>
    <message>
        <source>Well Done!</source>
        <extracomment>The end screen&apos;s title, after the page is printed.</extracomment>
        <translation>¡Muy bien!</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <extracomment>The end screen&apos;s two buttons; their access keys must differ.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Otra vez</translation>
    </message>
    <message>
        <source>Well Done.</source>
        <translation>Muy bien.</translation>
    </message>
    <message>
        <source>You have now finished the carbon cycle challenge.  Now choose one of the buttons below.</source>
        <extracomment>The end screen&apos;s text: two lines at most.</extracomment>
        <translation>Has terminado el reto del ciclo del carbono. Ahora elige uno de los botones de abajo.</translation>
    </message>
</context>
<context>
    <name>tallowmere::FrmFill</name>
    <message>
        <source>Word Fill</source>
        <extracomment>The word fill&apos;s title.</extracomment>
        <translation>Texto con huecos</translation>
    </message>
    <message>
        <source>&amp;Show words &gt;&gt;</source>
        <extracomment>The button that starts the flashing word list; it reads &quot;Stop Words&quot; while the list runs. Its access key must differ from &quot;Check Your Answers&quot; and the main window&apos;s menus.</extracomment>
        <translation>Ver &amp;palabras &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Stop Words</source>
        <extracomment>The word list button while the list runs: the same access key as &quot;Show words &gt;&gt;&quot;.</extracomment>
        <translation>&amp;Parar palabras</translation>
    </message>
    <message>
        <source>(this blank)</source>
        <extracomment>Read aloud by a screen reader, in the sentence of the blank the pupil is in, in place of that blank&apos;s word.</extracomment>
        <translation>(este hueco)</translation>
    </message>
    <message>
        <source>(blank %1)</source>
        <translation>(hueco %1)</translation>
    </message>
    <message>
        <source>Click, then type on top of the lines to fill in the missing words:</source>
        <extracomment>The word fill&apos;s heading: one line across the screen.</extracomment>
        <translation>Haz clic y escribe sobre las líneas las palabras que faltan:</translation>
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
        <translation>el Tallowmere</translation>
    </message>
    <message>
        <source>Blank %1 of %2</source>
        <extracomment>The name a screen reader gives blank %1 of the %2 blanks.</extracomment>
        <translation>Hueco %1 de %2</translation>
    </message>
    <message>
        <source>&amp;Check Your Answers</source>
        <extracomment>The button that checks every blank; its access key must differ from &quot;Show words &gt;&gt;&quot;.</extracomment>
        <translation>&amp;Comprobar respuestas</translation>
    </message>
</context>
<context>
    <name>tallowmere::FrmIntro</name>
    <message>
        <source>Welcome!</source>
        <extracomment>The welcome screen&apos;s title.</extracomment>
        <translation>¡Bienvenidos!</translation>
    </message>
    <message>
        <source>  The aim is to re-order a muddled Tallowmere diagram.  You may change the direction of some arrows using the%1button, or change labels by clicking the smaller &quot;Next&quot; button like this:</source>
        <extracomment>The welcome screen&apos;s first paragraph, about three lines. %1 is a gap of spaces where the picture of the &quot;Reverse Arrow&quot; button stands, after the last word of the first line: keep it there, padding with spaces if need be, so the picture covers no word. The paragraph ends beside the picture of a label box with its &quot;Next&quot; button.</extracomment>
        <translation>  El objetivo es ordenar un diagrama Tallowmere revuelto. Puedes cambiar el sentido de algunas flechas con el botón%1y cambiar las etiquetas pulsando el botón pequeño «Sig.», así:</translation>
    </message>
    <message>
        <source>   When you think that you have everything right, select:%1from the menu bar at the top of the screen.</source>
        <extracomment>The welcome screen&apos;s second paragraph, two lines. %1 is a gap of spaces where the &quot;Check Arrangement&quot; label stands, at the end of the first line: keep it there, padding with spaces if need be, so the label covers no word.</extracomment>
        <translation>   Cuando creas que todo está bien, elige:%1                             en la barra de menús de arriba.</translation>
    </message>
    <message>
        <source>  Please type your name(s) into the box below and then press &quot;Return&quot;.</source>
        <extracomment>The welcome screen&apos;s prompt above the name box: at most two lines.</extracomment>
        <translation>  Escribe tu nombre (o vuestros nombres) en la casilla de abajo y pulsa «Intro».</translation>
    </message>
    <message>
        <source>Reverse Arrow</source>
        <extracomment>Drawn inside the small picture of the diagram&apos;s button: keep it the same as the diagram&apos;s own &quot;Reverse Arrow&quot; button.</extracomment>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Photosynthesis</source>
        <extracomment>Drawn inside the small picture of a diagram label box, about 14 letters wide; the same word as the diagram&apos;s own caption.</extracomment>
        <translation>Fotosíntesis</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The tiny &quot;Next&quot; button in the picture of a label box: about 4 letters.</extracomment>
        <translation>Sig.</translation>
    </message>
    <message>
        <source>Zelbrook 1995</source>
        <extracomment>The maker&apos;s name and year on a small panel.</extracomment>
        <translation>Zelbrook 1995</translation>
    </message>
    <message>
        <source>The Tallowmere</source>
        <translation>El Tallowmere</translation>
    </message>
    <message>
        <source>Check Arrangement</source>
        <extracomment>The label standing in the gap of the second paragraph: the diagram&apos;s menu command, without its access key.</extracomment>
        <translation>Comprobar diagrama</translation>
    </message>
    <message>
        <source>Your name(s)</source>
        <translation>Tu nombre o vuestros nombres</translation>
    </message>
    <message>
        <source> &quot;Reverse Arrow&quot; </source>
        <extracomment>Read aloud by a screen reader in place of the picture of the button in the text.</extracomment>
        <translation> «Invertir» </translation>
    </message>
    <message>
        <source> &quot;Check Arrangement&quot; </source>
        <extracomment>Read aloud by a screen reader in place of the label in the text.</extracomment>
        <translation> «Comprobar diagrama» </translation>
    </message>
    <message>
        <source>A label box reading &quot;Photosynthesis&quot; with its small &quot;Next&quot; button under it</source>
        <extracomment>Read aloud by a screen reader for the picture beside the first paragraph.</extracomment>
        <translation>Una etiqueta que dice «Fotosíntesis» con su botón pequeño «Sig.» debajo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Please check that you spelled your name(s) right

You typed &apos;%1&apos;.

	Is that correct?</source>
        <extracomment>The question that asks the pupil to check the name(s) they typed (%1).</extracomment>
        <translation>Comprueba que has escrito bien tu nombre (o vuestros nombres).

Has escrito «%1».

	¿Es correcto?</translation>
    </message>
    <message>
        <source>Check your name.</source>
        <extracomment>The title of the box that asks about the name.</extracomment>
        <translation>Comprueba tu nombre.</translation>
    </message>
</context>
<context>
    <name>tallowmere::FrmSmiley</name>
    <message>
        <source>Congratulations!</source>
        <extracomment>The title of the screen with the smiley, shown when every word is right.</extracomment>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>&amp;Print Text</source>
        <extracomment>The three buttons under the smiley; their access keys must differ.</extracomment>
        <translation>&amp;Imprimir texto</translation>
    </message>
    <message>
        <source>&amp;Exit Program</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Do it again</source>
        <translation>&amp;Otra vez</translation>
    </message>
    <message>
        <source>Now use the buttons to choose what to do next.</source>
        <translation>Ahora elige con los botones qué quieres hacer.</translation>
    </message>
    <message>
        <source>Well Done! </source>
        <extracomment>In big letters above the smiley.</extracomment>
        <translation>¡Muy bien! </translation>
    </message>
    <message>
        <source>A big smiling face</source>
        <extracomment>Read aloud by a screen reader for the smiley.</extracomment>
        <translation>Una gran cara sonriente</translation>
    </message>
    <message>
        <source>The page was printed.</source>
        <extracomment>Told to a screen reader once the page has been printed, just before the next screen.</extracomment>
        <translation>La página se ha impreso.</translation>
    </message>
    <message>
        <source>Printing the page…</source>
        <translation>Imprimiendo la página…</translation>
    </message>
</context>
<context>
    <name>tallowmere::FrmTallowmere</name>
    <message>
        <source>Respiration</source>
        <extracomment>A caption of a label box on the diagram&apos;s arrows: the right one for the animals&apos; and the decomposers&apos; arrows.</extracomment>
        <translation>Respiración</translation>
    </message>
    <message>
        <source>Breathing</source>
        <extracomment>A caption of the diagram&apos;s arrows; a wrong one, so a word other than &quot;Respiration&quot;.</extracomment>
        <translation>Ventilación</translation>
    </message>
    <message>
        <source>Photosynthesis</source>
        <extracomment>A caption of the diagram&apos;s arrows: the right one for the arrow into the plants.</extracomment>
        <translation>Fotosíntesis</translation>
    </message>
    <message>
        <source>Combustion</source>
        <extracomment>A caption of the diagram&apos;s arrows: the right one for the factory&apos;s arrow.</extracomment>
        <translation>Combustión</translation>
    </message>
    <message>
        <source>Decay</source>
        <extracomment>A caption of the diagram&apos;s arrows, and of the decomposers&apos; box (the same word in both).</extracomment>
        <translation>Descomposición</translation>
    </message>
    <message>
        <source>Bugs</source>
        <extracomment>A name for the decomposers&apos; box; a wrong one.</extracomment>
        <translation>Bichos</translation>
    </message>
    <message>
        <source>Macro-Organisms</source>
        <extracomment>A name for the decomposers&apos; box; a wrong one.</extracomment>
        <translation>Macroorganismos</translation>
    </message>
    <message>
        <source>Decay Organisms</source>
        <extracomment>The right name for the decomposers&apos; box: the decomposers.</extracomment>
        <translation>Descomponedores</translation>
    </message>
    <message>
        <source>Decaying Insects</source>
        <extracomment>A name for the decomposers&apos; box; a wrong one.</extracomment>
        <translation>Insectos en descomposición</translation>
    </message>
    <message>
        <source>Deep-sea drilling</source>
        <extracomment>A caption of the box between Death and the fossil fuels; a wrong one.</extracomment>
        <translation>Perforación submarina</translation>
    </message>
    <message>
        <source>Fossil fuels slowly produced</source>
        <extracomment>The right caption of the box between Death and the fossil fuels.</extracomment>
        <translation>Combustibles fósiles formados despacio</translation>
    </message>
    <message>
        <source>Rotting</source>
        <extracomment>A caption of the box between Death and the fossil fuels; a wrong one.</extracomment>
        <translation>Putrefacción</translation>
    </message>
    <message>
        <source>Fossil fuels quickly produced</source>
        <extracomment>A caption of the box between Death and the fossil fuels; a wrong one.</extracomment>
        <translation>Combustibles fósiles formados deprisa</translation>
    </message>
    <message>
        <source>Zelbrook&apos;s Tallowmere </source>
        <extracomment>The diagram&apos;s title; &quot;Zelbrook&quot; is the maker&apos;s name.</extracomment>
        <translation>El Tallowmere de Zelbrook </translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The tiny button under each label box that steps its caption on: about 4 letters.</extracomment>
        <translation>Sig.</translation>
    </message>
    <message>
        <source>Reverse Arrow</source>
        <extracomment>The small button beside an arrow that turns it round, about 14 letters.</extracomment>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Carbon Dioxide in Atmosphere</source>
        <extracomment>The big panel across the top of the diagram: the air.</extracomment>
        <translation>Dióxido de carbono en la atmósfera</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Muerte</translation>
    </message>
    <message>
        <source>Peat, Coal, Oil and Gas</source>
        <translation>Turba, carbón, petróleo y gas</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Check Arrangement</source>
        <extracomment>The diagram&apos;s menu command that counts the right items; the welcome screen names it.</extracomment>
        <translation>&amp;Comprobar diagrama</translation>
    </message>
    <message>
        <source>On the arrow between the decomposers and the atmosphere</source>
        <extracomment>Read aloud by a screen reader to say where a label box stands.</extracomment>
        <translation>En la flecha entre los descomponedores y la atmósfera</translation>
    </message>
    <message>
        <source>On the arrow between the animals and the atmosphere</source>
        <translation>En la flecha entre los animales y la atmósfera</translation>
    </message>
    <message>
        <source>On the arrow from the plants to the atmosphere</source>
        <translation>En la flecha que va de las plantas a la atmósfera</translation>
    </message>
    <message>
        <source>On the arrow from the atmosphere to the plants</source>
        <translation>En la flecha que va de la atmósfera a las plantas</translation>
    </message>
    <message>
        <source>On the arrow between the factory and the atmosphere</source>
        <translation>En la flecha entre la fábrica y la atmósfera</translation>
    </message>
    <message>
        <source>The name of the decomposers</source>
        <translation>El nombre de los descomponedores</translation>
    </message>
    <message>
        <source>On the arrow from Death to the fossil fuels</source>
        <translation>En la flecha que va de la muerte a los combustibles fósiles</translation>
    </message>
    <message>
        <source>Changes the label box that reads %1</source>
        <extracomment>Read aloud for a &quot;Next&quot; button: %1 is the caption its box shows now.</extracomment>
        <translation>Cambia la etiqueta que dice %1</translation>
    </message>
    <message>
        <source>the decomposers</source>
        <extracomment>Put into &quot;The arrow between %1 and the atmosphere ...&quot; by a screen reader.</extracomment>
        <translation>los descomponedores</translation>
    </message>
    <message>
        <source>the animals</source>
        <translation>los animales</translation>
    </message>
    <message>
        <source>the factory</source>
        <translation>la fábrica</translation>
    </message>
    <message>
        <source>The arrow between %1 and the atmosphere points into the atmosphere</source>
        <extracomment>Read aloud: %1 is &quot;the decomposers&quot;, &quot;the animals&quot; or &quot;the factory&quot;.</extracomment>
        <translation>La flecha entre %1 y la atmósfera apunta hacia la atmósfera</translation>
    </message>
    <message>
        <source>The arrow between %1 and the atmosphere points away from the atmosphere, into %1</source>
        <translation>La flecha entre %1 y la atmósfera sale de la atmósfera y apunta hacia %1</translation>
    </message>
    <message>
        <source>The arrow from the plants into the atmosphere</source>
        <extracomment>Read aloud by a screen reader for the fixed arrows and the pictures.</extracomment>
        <translation>La flecha que va de las plantas a la atmósfera</translation>
    </message>
    <message>
        <source>The arrow from the atmosphere into the plants</source>
        <translation>La flecha que va de la atmósfera a las plantas</translation>
    </message>
    <message>
        <source>The arrow from the animals to Death</source>
        <translation>La flecha que va de los animales a la muerte</translation>
    </message>
    <message>
        <source>The arrow from the plants to Death</source>
        <translation>La flecha que va de las plantas a la muerte</translation>
    </message>
    <message>
        <source>The arrow from Death to the decomposers</source>
        <translation>La flecha que va de la muerte a los descomponedores</translation>
    </message>
    <message>
        <source>The arrow from Death to the fossil fuels</source>
        <translation>La flecha que va de la muerte a los combustibles fósiles</translation>
    </message>
    <message>
        <source>The arrow from the fossil fuels to the factory</source>
        <translation>La flecha que va de los combustibles fósiles a la fábrica</translation>
    </message>
    <message>
        <source>The animals: a cow and a man</source>
        <translation>Los animales: una vaca y un hombre</translation>
    </message>
    <message>
        <source>The plants: a tree</source>
        <translation>Las plantas: un árbol</translation>
    </message>
    <message>
        <source>The factory</source>
        <translation>La fábrica</translation>
    </message>
    <message>
        <source>Smoke from the factory chimney</source>
        <translation>Humo de la chimenea de la fábrica</translation>
    </message>
    <message>
        <source>The decomposers: a bone and beetles</source>
        <translation>Los descomponedores: un hueso y escarabajos</translation>
    </message>
    <message>
        <source>You got %1 out of 10.</source>
        <extracomment>The box after a check with items wrong: %1 is the number right, below 10.</extracomment>
        <translation>Tienes %1 de 10.</translation>
    </message>
    <message>
        <source>Press OK to try again</source>
        <translation>Pulsa Aceptar para intentarlo de nuevo</translation>
    </message>
    <message>
        <source>Hard Luck</source>
        <translation>Lástima</translation>
    </message>
    <message>
        <source>That&apos;s right!</source>
        <extracomment>The box after a check with every item right; OK goes on to the word fill.</extracomment>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Press OK to go on to the next task.</source>
        <translation>Pulsa Aceptar para pasar a la siguiente tarea.</translation>
    </message>
    <message>
        <source>Well Done!</source>
        <translation>¡Muy bien!</translation>
    </message>
    <message>
        <source>Next: the arrow between the decomposers and the atmosphere</source>
        <translation>Siguiente: la flecha entre los descomponedores y la atmósfera</translation>
    </message>
    <message>
        <source>Next: the arrow between the animals and the atmosphere</source>
        <translation>Siguiente: la flecha entre los animales y la atmósfera</translation>
    </message>
    <message>
        <source>Next: the arrow from the plants to the atmosphere</source>
        <translation>Siguiente: la flecha que va de las plantas a la atmósfera</translation>
    </message>
    <message>
        <source>Next: the arrow from the atmosphere to the plants</source>
        <translation>Siguiente: la flecha que va de la atmósfera a las plantas</translation>
    </message>
    <message>
        <source>Next: the arrow between the factory and the atmosphere</source>
        <translation>Siguiente: la flecha entre la fábrica y la atmósfera</translation>
    </message>
    <message>
        <source>Next: the name of the decomposers</source>
        <translation>Siguiente: el nombre de los descomponedores</translation>
    </message>
    <message>
        <source>Next: the arrow from Death to the fossil fuels</source>
        <translation>Siguiente: la flecha que va de la muerte a los combustibles fósiles</translation>
    </message>
    <message>
        <source>Reverse Arrow: between the decomposers and the atmosphere</source>
        <translation>Invertir la flecha entre los descomponedores y la atmósfera</translation>
    </message>
    <message>
        <source>Reverse Arrow: between the animals and the atmosphere</source>
        <translation>Invertir la flecha entre los animales y la atmósfera</translation>
    </message>
    <message>
        <source>Reverse Arrow: between the factory and the atmosphere</source>
        <translation>Invertir la flecha entre la fábrica y la atmósfera</translation>
    </message>
</context>
<context>
    <name>tallowmere::FrmWrongBlank</name>
    <message>
        <source>WRONG!</source>
        <extracomment>The feedback screen&apos;s title, shown when a word is wrong.</extracomment>
        <translation>¡MAL!</translation>
    </message>
    <message>
        <source>Try Again...</source>
        <extracomment>The button that closes the feedback screen.</extracomment>
        <translation>Otra vez...</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>Read aloud for a blank left empty.</extracomment>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Blank %1</source>
        <extracomment>Read aloud with the word typed into blank %1.</extracomment>
        <translation>Hueco %1</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>Read aloud for the happy face beside a right word.</extracomment>
        <translation>bien</translation>
    </message>
    <message>
        <source>wrong</source>
        <extracomment>Read aloud for the sad face beside a wrong word.</extracomment>
        <translation>mal</translation>
    </message>
    <message>
        <source>You have had </source>
        <extracomment>The feedback screen&apos;s foot: this, then the number of goes in a box of its own, then &quot; go.&quot; or &quot; goes.&quot;, which end the sentence. Right-aligned against the number.</extracomment>
        <translation>Lo intentaste </translation>
    </message>
    <message>
        <source>Goes</source>
        <extracomment>Stands after the number until the first check writes &quot; go.&quot; or &quot; goes.&quot; there: the word for goes in that sentence.</extracomment>
        <translation>veces</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 de %2 bien</translation>
    </message>
    <message numerus="yes">
        <source> goes.</source>
        <extracomment>The feedback screen&apos;s foot reads &quot;You have had&quot;, the number of goes in a box of its own, then this, in the form for that number: &quot; go.&quot; or &quot; goes.&quot; in English. At most about five letters; the box of the number leaves a small gap before it.</extracomment>
        <translation>
            <numerusform>vez.</numerusform>
            <numerusform>veces.</numerusform>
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
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Re&amp;Start</source>
        <extracomment>Opens a fresh welcome screen. The word fill&apos;s &quot;Show words &gt;&gt;&quot; may share its access key: the word fill&apos;s own buttons win there.</extracomment>
        <translation>&amp;Nuevo inicio</translation>
    </message>
</context>
</TS>
