[Counter]
Meldungen=5
Gruppen=2

[FormatConversions]
ClassAndParticipationAssignments=DONE
CertificatesIMSORCunificationV2=DONE

[STAMMDATEN]
regatta=Bodensee-Woche ÜberlingenşInternationale Meisterschaft der Jollen und Kielboote
yachtclub=Yacht-Club Überlingen e.V.
ueberschrift=ÿ2024-06-01ÿ2024-06-01
anzahl_wettfahrten=4
ausgesch_wf=4 Wettfahrten geplant, 0 Streicher
memoTop=Ergebnisse vorläufig#13#10Proteste bis 18:00 Uhr
wettfahrtname=ÿ1. Wettfahrtÿ2. Wettfahrtÿ3. Wettfahrtÿ4. Wettfahrt
wettfahrtstart=ÿ10:00:00ÿ12:00:00ÿ14:00:00ÿ16:00:00
wettfahrtbahnl=ÿ7.9ÿ5.8ÿ2.0ÿ4.2
wettfahrtwindr=ÿNÿNÿWÿNW
wettfahrtwinds=ÿ1 Bftÿ4 Bftÿ1 Bftÿ5 Bft

[G 1]
Name=Pirat
Wertungsart=Class
GruppenSortierkriterium=1
RelStartzeit=ÿ00:00:00ÿ00:00:00ÿ00:00:00ÿ00:00:00
freigabe=ÿÿÿN

[G 2]
Name=Zugvogel
Wertungsart=Class
GruppenSortierkriterium=2
RelStartzeit=ÿ00:00:00ÿ00:00:00ÿ00:00:00ÿ00:00:00

[M 1]
SegelNr=3659
Nation=GER
Steuermann=José Krüger
SteuermannJG=1992
Vorschoter=ÿOle Weiß
Club=1004
ClubKz=BYC
ClubLangname=Bayerischer Yacht-Club
Bootsklasse=Pirat
Bootsname=Tümmler
Meldedatum=2024-05-11
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=şYşYşYşYÿG 1şYşYşNşY
Zielzeit=ÿ11:06:04ÿ13:33:38ÿÿ16:46:59

[M 2]
SegelNr=1737
Nation=GER
Steuermann=Felix Krüger
SteuermannJG=1997
Vorschoter=ÿMia LührsÿAnna Hoffmann
Club=1003
ClubKz=YCÜ
ClubLangname=Yacht-Club Überlingen
Bootsklasse=Zugvogel
Meldedatum=2024-04-02
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=şYşYşYşYÿG 2şYşYşYşY
Zielzeit=ÿ10:58:52ÿ13:37:47ÿ14:43:15ÿ16:46:22

[M 3]
SegelNr=1489
Nation=GER
Steuermann=Mia Nielsen
SteuermannJG=1991
Vorschoter=ÿMaximilian Jäger
Club=1004
ClubKz=BYC
ClubLangname=Bayerischer Yacht-Club
Bootsklasse=Pirat
Bootsname=Möwe
Meldedatum=2024-04-29
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=şYşYşYşYÿG 1şYşYşNşY
Zielzeit=ÿ11:19:10ÿ13:31:30ÿÿ17:03:46

[M 4]
SegelNr=259
Nation=NED
Steuermann=François Krüger
SteuermannJG=1952
Vorschoter=ÿOle FischerÿOle Dümmler
Club=5001
ClubKz=KWV
ClubLangname=Koninklijke Watersport Vereniging
Bootsklasse=Zugvogel
Bootsname=Nordstern II
Meldedatum=2024-04-03
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=şYşYşYşYÿG 2şYşYşYşY
Zielzeit=ÿ11:34:39ÿ12:42:21ÿ14:55:25ÿ16:53:57

[M 5]
SegelNr=8803
Nation=GER
Steuermann=François Nielsen
SteuermannJG=1985
Vorschoter=ÿMaximilian Straßer
Club=1003
ClubKz=YCÜ
ClubLangname=Yacht-Club Überlingen
Bootsklasse=Pirat
Bootsname=Windsbraut
Meldedatum=2024-04-14
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=şYşYşYşYÿG 1şYşYşNşY
Zielzeit=ÿ11:01:05ÿ12:43:02ÿÿ17:19:44

