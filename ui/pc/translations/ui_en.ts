<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ContactSelectionField</name>
    <message numerus="yes">
        <source>You can add %n more recipients</source>
        <translation>
            <numerusform>You can add %n more recipient</numerusform>
            <numerusform>You can add %n more recipients</numerusform>
        </translation>
    </message>
</context>
</TS>
