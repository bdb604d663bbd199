[STAMMDATEN]
anzahl_wettfahrten=2

[M 3]
SegelNr=12
Wertungsgruppen=ÿG 2ÿÿG 5
Teilnahme=şYşNÿşNşYÿÿşY
ORCbrief_Version=V1.1
ORCbrief_gp=612.3
ORCbrief_certnr=GER 1234

[M 4]
Imsbrief_Version=V1.1
