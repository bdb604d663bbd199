stray=before any section
; a comment
[ STAMMDAµºN ]
anzahl_wettfahrten = 40
Anzahl_Wettfahrte]
anzahl_wettfahrten = 40
Anzahl_Wettfahrten=2
DNFbetterDNS=Y
[stammdaten]
regatta=second section of the same name#
wertungssystem=#1è[]
x=yystem=#1è[]
x=y
[M 1]
sse key
ÿþZielzei$t=ÿÿÿÿþþÿ
Stat]
Name=Pirat
Wertuertungssystem=#1è[]
x=y
[M 1]
sege00Ã¿0]
Steuermanu=joins the first M 1
