<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>EulaPage</name>
    <message>
        <source>EULA</source>
        <translation>Endbenutzer-Lizenzvertrag für Velmora

Mit der Installation oder Nutzung von Velmora stimmen Sie diesem Vertrag zu. Wenn Sie nicht zustimmen, installieren und nutzen Sie Velmora nicht.

1. Nutzung. Tarnel räumt Ihnen eine nicht ausschließliche, nicht übertragbare Lizenz ein, Velmora auf den von Ihnen genutzten Geräten zu installieren und zu verwenden, um die Kommunikationsdienste zu nutzen, zu denen Ihr Dienstanbieter Ihnen Zugang gewährt. Sie dürfen Velmora weder verkaufen, vermieten, verleihen oder unterlizenzieren noch verändern, dekompilieren oder zurückentwickeln, soweit nicht das Gesetz oder die Lizenz einer unten genannten Komponente dies erlaubt.

2. Keine Gewährleistung. Velmora wird „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art, einschließlich der Gewährleistung der Marktgängigkeit, der Eignung für einen bestimmten Zweck und der Nichtverletzung von Rechten Dritter. Tarnel gewährleistet nicht, dass Velmora ohne Unterbrechung oder fehlerfrei läuft.

3. Haftungsbeschränkung. Soweit gesetzlich zulässig, haften Tarnel und seine Zulieferer nicht für indirekte, zufällige, besondere oder Folgeschäden und nicht für verlorene Daten, entgangenen Gewinn oder Geschäftsausfälle, die aus der Nutzung von Velmora oder daraus entstehen, dass Velmora nicht genutzt werden kann, auch wenn auf die Möglichkeit solcher Schäden hingewiesen wurde.

4. Komponenten anderer Hersteller. Velmora verwendet Komponenten anderer Hersteller unter deren eigenen Lizenzen, die dieser Vertrag nicht ändert: Qt unter der GNU Lesser General Public License Version 3, QXmpp unter der GNU Lesser General Public License Version 2.1 oder später, QtKeychain unter einer BSD-Lizenz und Hunspell unter der Mozilla Public License 1.1, der GNU General Public License Version 2 oder der GNU Lesser General Public License Version 2.1. Soweit eine dieser Lizenzen Ihnen an ihrer Komponente weitergehende Rechte einräumt, etwa eine Bibliothek durch eine eigene Fassung zu ersetzen, gelten diese Rechte.</translation>
    </message>
</context>
</TS>
