[STAMMDATEN]
regatta=Herbstpreis am Mühlsee
yachtclub=Segelclub Mühlsee
ueberschrift=ÿ2026-09-19ÿ2026-09-20
anzahl_wettfahrten=3
ausgesch_wf=3 Wettfahrten, keine Streichung
wettfahrtname=ÿ1. Wettfahrtÿ2. Wettfahrtÿ3. Wettfahrt
wettfahrtstart=ÿ10:00:00ÿ13:30:00ÿ10:00:00
Zentral_TRGTyp=Klasse

[G 1]
Name=Laser Standard
Wertungsart=Class
RelStartzeit=ÿ00:00:00ÿ00:00:00ÿ00:00:00

[M 1]
SegelNr=201514
Nation=AUT
Steuermann=Lukas Hofer
ClubKz=YCS
ClubLangname=Yachtclub Seewinkel
Bootsklasse=Laser
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1şYşYşY
Zielzeit=ÿ10:41:12ÿ14:12:40ÿ10:38:55

[M 2]
SegelNr=198877
Nation=AUT
Steuermann=Anna Zeller
ClubKz=SCM
ClubLangname=Segelclub Mühlsee
Bootsklasse=Laser
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1şYşYşY
Zielzeit=ÿ10:42:30ÿ14:11:05ÿ10:40:10

[M 3]
SegelNr=210034
Nation=GER
Steuermann=Max Bauer
ClubKz=SVS
ClubLangname=Segelverein Süd
Bootsklasse=Laser
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1şYşYşY
Zielzeit=ÿ10:44:02ÿ14:15:31
Status=ÿÿÿDNF

[M 4]
SegelNr=187345
Nation=AUT
Steuermann=Sophie Gruber
ClubKz=SCM
ClubLangname=Segelclub Mühlsee
Bootsklasse=Laser
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1şYşYşY
Zielzeit=ÿ10:43:18ÿÿ10:41:47
Status=ÿÿDNS

[M 5]
SegelNr=205512
Nation=SUI
Steuermann=Jonas Weiß
ClubKz=SCO
ClubLangname=Segelclub Oberland
Bootsklasse=Laser
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1şYşYşY
Zielzeit=ÿ10:45:50ÿ14:14:02ÿ10:39:30

[Counter]
Meldungen=5
Gruppen=1

[FormatConversions]
ClassAndParticipationAssignments=DONE
CertificatesIMSORCunificationV2=DONE

