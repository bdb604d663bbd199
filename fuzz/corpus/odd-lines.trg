stray=before any section
; a comment
[ STAMMDATEN ]
anzahl_wettfahrten = 40
Anzahl_Wettfahrten=2
DNFbetterDNS=Y
[stammdaten]
regatta=second section of the same name#
wertungssystem=#1
[]
x=y
[M 1]
segelnr=lower case key
Zielzeit=ÿÿÿÿþþÿ
Status=aþbþþÿcÿþÿd
SCP-Count=07
DPI-Points=ÿ1,5ÿ2'25
Notiz=#0#09#32a#99#ab##
=no key
no equals sign
[M 1]
Steuermann=joins the first M 1
