<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TLiveTiles</name>
    <message numerus="yes">
        <location filename="../booths/liveTiles.cpp" line="+79"/>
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
        <location filename="../rates/rates.cpp" line="+425"/>
        <source>%Ln route(s)</source>
        <translation>
            <numerusform>%Ln route</numerusform>
            <numerusform>%Ln routes</numerusform>
        </translation>
    </message>
</context>
</TS>
