<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TBooth</name>
    <message numerus="yes">
        <location filename="../booths/booth.cpp" line="+301"/>
        <source>%n call(s) held</source>
        <translation>
            <numerusform>%n call held</numerusform>
            <numerusform>%n calls held</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBoothFlows</name>
    <message numerus="yes">
        <location filename="../booths/heldCallsMessage.cpp" line="+12"/>
        <source>%n call(s) of %1 are held and not billed: %2. An administrator bills or dismisses them in the Calls window.</source>
        <translation>
            <numerusform>%n call of %1 is held and not billed: %2. An administrator bills or dismisses it in the Calls window.</numerusform>
            <numerusform>%n calls of %1 are held and not billed: %2. An administrator bills or dismisses them in the Calls window.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TLiveTiles</name>
    <message numerus="yes">
        <location filename="../booths/liveTiles.cpp" line="+210"/>
        <source>≈ %1 %2, calls: %n</source>
        <translation>
            <numerusform>≈ %1 %2, calls: %n</numerusform>
            <numerusform>≈ %1 %2, calls: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfRates</name>
    <message numerus="yes">
        <location filename="../rates/rates.cpp" line="+458"/>
        <location filename="../rates/ratesReplacement.cpp" line="+193"/>
        <source>%Ln route(s)</source>
        <translation>
            <numerusform>%Ln route</numerusform>
            <numerusform>%Ln routes</numerusform>
        </translation>
    </message>
</context>
</TS>
