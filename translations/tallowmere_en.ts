<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tallowmere::FrmWrongBlank</name>
    <message numerus="yes">
        <source> goes.</source>
        <extracomment>The feedback screen&apos;s foot reads &quot;You have had&quot;, the number of goes in a box of its own, then this, in the form for that number: &quot; go.&quot; or &quot; goes.&quot; in English. At most about five letters; the box of the number leaves a small gap before it.</extracomment>
        <translation>
            <numerusform> go.</numerusform>
            <numerusform> goes.</numerusform>
        </translation>
    </message>
</context>
</TS>
