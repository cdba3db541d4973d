<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>expiredUserError</source>
        <extracomment>DO NOT TRANSLATE</extracomment>
        <translation>Your account has expired. Contact your administrator.</translation>
    </message>
</context>
</TS>
