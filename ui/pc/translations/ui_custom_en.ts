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
<context>
    <name>EulaPage</name>
    <message>
        <source>EULA</source>
        <translation>Velmora End-User Licence Agreement

By installing or using Velmora you accept this agreement. If you do not accept it, do not install or use Velmora.

1. Use. Tarnel grants you a non-exclusive, non-transferable licence to install and use Velmora on the devices you use, to reach the communication services your service provider gives you access to. You may not sell, rent, lend or sublicense Velmora, nor modify, decompile or reverse-engineer it, except as far as the law or the licence of a component named below allows.

2. No warranty. Velmora is provided "as is", without warranty of any kind, express or implied, including the implied warranties of merchantability, fitness for a particular purpose and non-infringement. Tarnel does not warrant that Velmora will run without interruption or error.

3. Limitation of liability. As far as the law allows, Tarnel and its suppliers are not liable for any indirect, incidental, special or consequential damages, nor for lost data, profits or business, arising from the use of Velmora or from being unable to use it, even if told that such damages were possible.

4. Components of other makers. Velmora uses components of other makers under their own licences, which this agreement does not change: Qt under the GNU Lesser General Public License version 3, QXmpp under the GNU Lesser General Public License version 2.1 or later, QtKeychain under a BSD licence, and Hunspell under the Mozilla Public License 1.1, the GNU General Public License version 2 or the GNU Lesser General Public License version 2.1. Where such a licence gives you more rights in its component, for example to replace a library with a version of your own, those rights apply.</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::MediaPageHandler</name>
    <message>
        <source>Play tone for incoming message</source>
        <translation>Play tone for incoming messages</translation>
    </message>
</context>
</TS>
