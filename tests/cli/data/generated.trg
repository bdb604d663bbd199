[Counter]
Meldungen=80
Gruppen=4

[FormatConversions]
ClassAndParticipationAssignments=DONE
CertificatesIMSORCunificationV2=DONE

[STAMMDATEN]
regatta=Bodensee-Woche ÜberlingenşInternationale Meisterschaft der Jollen und Kielboote
yachtclub=Yacht-Club Überlingen e.V.
ueberschrift=ÿ2024-06-01ÿ2024-06-02
anzahl_wettfahrten=8
ausgesch_wf=8 Wettfahrten geplant, 1 Streicher
NumDiscards=1
memoTop=Ergebnisse vorläufig#13#10Proteste bis 18:00 Uhr
wettfahrtname=ÿ1. Wettfahrtÿ2. Wettfahrtÿ3. Wettfahrtÿ4. Wettfahrtÿ5. Wettfahrtÿ6. Wettfahrtÿ7. Wettfahrtÿ8. Wettfahrt
wettfahrtstart=ÿ10:00:00ÿ12:00:00ÿ14:00:00ÿ16:00:00ÿ10:00:00ÿ12:00:00ÿ14:00:00ÿ16:00:00
wettfahrtbahnl=ÿ5.4ÿ6.5ÿ7.5ÿ2.4ÿ3.1ÿ3.9ÿ4.5ÿ5.5
wettfahrtwindr=ÿNWÿSWÿSWÿNÿWÿSWÿNWÿW
wettfahrtwinds=ÿ4 Bftÿ3 Bftÿ2 Bftÿ1 Bftÿ1 Bftÿ1 Bftÿ5 Bftÿ1 Bft

[G 1]
Name=Pirat
Wertungsart=Class
GruppenSortierkriterium=1
RelStartzeit=ÿ00:00:00ÿ00:00:00ÿ00:00:00ÿ00:00:00ÿ00:00:00ÿ00:00:00ÿ00:00:00ÿ00:00:00
freigabe=ÿÿÿN

[G 2]
Name=Zugvogel
Wertungsart=Class
GruppenSortierkriterium=2
RelStartzeit=ÿ00:00:00ÿ00:00:00ÿ00:00:00ÿ00:00:00ÿ00:00:00ÿ00:00:00ÿ00:00:00ÿ00:00:00
freigabe=ÿÿÿÿÿN

[G 3]
Name=Yardstick 1
Wertungsart=Yardstick
GruppenSortierkriterium=3
RelStartzeit=ÿ00:05:00ÿ00:05:00ÿ00:05:00ÿ00:05:00ÿ00:05:00ÿ00:05:00ÿ00:05:00ÿ00:05:00

[G 4]
Name=J/70
Wertungsart=Class
GruppenSortierkriterium=4
RelStartzeit=ÿ00:05:00ÿ00:05:00ÿ00:05:00ÿ00:05:00ÿ00:05:00ÿ00:05:00ÿ00:05:00ÿ00:05:00

[M 1]
SegelNr=667
Nation=SUI
Steuermann=Sören Schmidt
SteuermannJG=1964
Vorschoter=ÿLena Straßer
Club=3001
ClubKz=SCZ
ClubLangname=Segelclub Zürichsee
Bootsklasse=Pirat
Bootsname=Frühlingsbö
Meldedatum=2024-05-14
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 1şYşYşNşYşYşYşYşY
Zielzeit=ÿ11:14:51ÿ13:30:14ÿÿ17:30:30ÿ11:38:33ÿ13:03:54ÿ14:44:15ÿ16:46:00
SCP-Count=ÿÿÿÿÿ2

[M 2]
SegelNr=5306
Nation=NED
Steuermann=Frieda Fischer
SteuermannJG=1966
Vorschoter=ÿMaximilian WagnerÿMarie Groß
Club=5001
ClubKz=KWV
ClubLangname=Koninklijke Watersport Vereniging
Bootsklasse=Zugvogel
Meldedatum=2024-04-30
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 2şYşYşYşYşNşYşYşY
Zielzeit=ÿ11:00:50ÿ12:57:18ÿ15:36:07ÿ17:31:50ÿÿ13:05:55ÿ14:55:12ÿ17:00:24

[M 3]
SegelNr=526
Nation=GER
Steuermann=Jonas Hoffmann
SteuermannJG=1967
Vorschoter=ÿSophie FischerÿLukas Østergaard
Club=1002
ClubKz=NRV
ClubLangname=Norddeutscher Regatta Verein
Bootsklasse=Varianta
Bootsname=Düsenjäger II
Yardstick=124
Meldedatum=2024-05-31
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 3şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:44:43ÿ12:52:31ÿ14:52:35ÿ16:47:26ÿ11:37:19ÿ13:26:16ÿ15:10:55ÿ16:45:31

[M 4]
SegelNr=1567
Nation=ITA
Steuermann=José van der Berg
SteuermannJG=1962
Vorschoter=ÿSören BeckerÿMarie LührsÿMia Müller
Club=1003
ClubKz=YCÜ
ClubLangname=Yacht-Club Überlingen
Bootsklasse=J/70
Bootsname=Nordstern
Meldedatum=2024-05-23
ClassesAssignedToYacht=G 4;
ParticipationsOfYacht=şNşYşYşYşYşYşYşYÿG 4şYşYşYşYşYşYşYşY
Zielzeit=ÿÿ13:42:32ÿ15:05:14ÿ16:54:58ÿ11:26:40ÿ12:48:46ÿ15:23:53ÿ16:57:05
SCP-Count=ÿÿÿ2

[M 5]
SegelNr=5377
Nation=GER
Steuermann=José Wagner
SteuermannJG=1957
Vorschoter=ÿMia Østergaard
Club=1003
ClubKz=YCÜ
ClubLangname=Yacht-Club Überlingen
Bootsklasse=Pirat
Bootsname=Blauer Peter
Meldedatum=2024-05-07
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=şYşYşNşYşYşYşYşYÿG 1şYşYşNşYşYşYşYşY
Zielzeit=ÿ11:18:31ÿ13:06:11ÿÿ16:49:16ÿ11:05:02ÿ13:07:07ÿ15:23:50ÿ17:19:31

[M 6]
SegelNr=7050
Nation=GER
Steuermann=Åsa Østergaard
SteuermannJG=1986
Vorschoter=ÿSophie SchröderÿLukas Müller
Club=1002
ClubKz=NRV
ClubLangname=Norddeutscher Regatta Verein
Bootsklasse=Zugvogel
Meldedatum=2024-05-13
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 2şYşYşYşYşNşYşYşY
Zielzeit=ÿ11:16:16ÿ13:11:39ÿ15:32:35ÿ16:53:04ÿÿ13:28:55ÿ14:43:57ÿ16:49:52

[M 7]
SegelNr=9901
Nation=NED
Steuermann=Jonas Köhler
SteuermannJG=1973
Vorschoter=ÿÅsa SchröderÿLukas MüllerÿFrançois Bäcker
Club=5001
ClubKz=KWV
ClubLangname=Koninklijke Watersport Vereniging
Bootsklasse=Bavaria 32
Bootsname=Blauer Peter
Yardstick=105
Meldedatum=2024-05-04
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 3şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:14:23ÿ13:35:40ÿ14:48:26ÿ17:21:31ÿÿ13:08:00ÿ15:29:36ÿ17:43:38
Status=ÿÿÿÿÿDNF

[M 8]
SegelNr=284
Nation=NED
Steuermann=Mia Fischer
SteuermannJG=1961
Vorschoter=ÿLukas StraßerÿAnna KrügerÿSören Krüger
Club=5001
ClubKz=KWV
ClubLangname=Koninklijke Watersport Vereniging
Bootsklasse=J/70
Bootsname=Tümmler
Meldedatum=2024-04-30
ClassesAssignedToYacht=G 4;
ParticipationsOfYacht=şYşYşYşYşNşYşYşYÿG 4şYşYşYşYşYşYşYşY
Zielzeit=ÿ10:46:09ÿ13:02:12ÿÿ16:48:18ÿÿ12:56:35ÿ15:31:43ÿ17:17:39
Status=ÿÿÿRET

[M 9]
SegelNr=3931
Nation=POL
Steuermann=Mia Öhlschläger
SteuermannJG=1982
Vorschoter=ÿSören Jäger
Club=1002
ClubKz=NRV
ClubLangname=Norddeutscher Regatta Verein
Bootsklasse=Pirat
Meldedatum=2024-05-26
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=şYşYşNşYşYşYşYşYÿG 1şYşYşNşYşYşYşYşY
Zielzeit=ÿ11:39:16ÿ13:35:02ÿÿ17:34:48ÿ11:14:03ÿ13:03:44ÿ14:57:50ÿ17:04:27

[M 10]
SegelNr=6587
Nation=SWE
Steuermann=Ole Jäger
SteuermannJG=1981
Vorschoter=ÿPaul WeißÿFrieda Wagner
Club=3001
ClubKz=SCZ
ClubLangname=Segelclub Zürichsee
Bootsklasse=Zugvogel
Bootsname=Windsbraut
Meldedatum=2024-05-16
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 2şYşYşYşYşNşYşYşY
Zielzeit=ÿ11:20:57ÿ13:17:28ÿÿ17:17:48ÿÿ13:23:05ÿ15:23:39ÿ17:23:14
Status=ÿÿÿDNF

[M 11]
SegelNr=6464
Nation=AUT
Steuermann=Maximilian Groß
SteuermannJG=1977
Vorschoter=ÿHannes GroßÿMarie MüllerÿFelix Schmidt
Club=2002
ClubKz=UYCAs
ClubLangname=Union-Yacht-Club Attersee
Bootsklasse=Hallberg-Rassy 31
Bootsname=Flußpferd
Yardstick=102
Meldedatum=2024-04-23
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 3şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:21:22ÿ13:29:36ÿ15:22:29ÿ17:30:04ÿ11:21:27ÿ13:34:18ÿ14:56:36ÿ17:15:51

[M 12]
SegelNr=6486
Nation=GER
Steuermann=Jörg Nielsen
SteuermannJG=1964
Vorschoter=ÿJörg FischerÿLena WeißÿOle van der Berg
Club=1003
ClubKz=YCÜ
ClubLangname=Yacht-Club Überlingen
Bootsklasse=J/70
Bootsname=Ægir
Meldedatum=2024-05-30
ClassesAssignedToYacht=G 4;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 4şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:24:53ÿ12:58:58ÿ15:01:19ÿ16:49:30ÿ11:33:19ÿ13:43:31ÿ15:44:27ÿ16:45:21

[M 13]
SegelNr=7842
Nation=GER
Steuermann=Paul Weiß
SteuermannJG=1970
Vorschoter=ÿMia Hoffmann
Club=1001
ClubKz=KYC
ClubLangname=Kieler Yacht-Club
Bootsklasse=Pirat
Meldedatum=2024-04-09
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 1şYşYşNşYşYşYşYşY
Zielzeit=ÿ11:10:40ÿ13:37:51ÿÿ17:21:16ÿ10:51:58ÿ12:44:26ÿ15:03:20ÿ17:28:01

[M 14]
SegelNr=3658
Nation=GER
Steuermann=Käthe Østergaard
SteuermannJG=1955
Vorschoter=ÿSören BeckerÿJörg Hoffmann
Club=1005
ClubKz=SVAe
ClubLangname=Segler-Vereinigung Ägir
Bootsklasse=Zugvogel
Bootsname=Blauer Peter
Meldedatum=2024-05-25
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 2şYşYşYşYşNşYşYşY
Status=ÿDNS
Zielzeit=ÿÿ13:35:47ÿ15:14:16ÿ17:34:37ÿÿ13:06:12ÿ15:26:05ÿ17:36:15

[M 15]
SegelNr=3031
Nation=GER
Steuermann=Jonas Bäcker
SteuermannJG=1970
Vorschoter=ÿLukas Nielsen
Club=1001
ClubKz=KYC
ClubLangname=Kieler Yacht-Club
Bootsklasse=Ixylon
Bootsname=Möwe
Yardstick=113
Meldedatum=2024-04-08
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 3şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:00:37ÿ12:48:39ÿ15:17:24ÿ16:59:59ÿ11:43:46ÿ13:25:16ÿ15:20:23ÿ17:34:28
Status=ÿÿÿÿDSQ

[M 16]
SegelNr=3978
Nation=AUT
Steuermann=Lukas Hoffmann
SteuermannJG=2002
Vorschoter=ÿGünther ØstergaardÿSören ØstergaardÿKäthe Fischer
Club=2001
ClubKz=UYCWö
ClubLangname=Union-Yacht-Club Wörthersee
Bootsklasse=J/70
Meldedatum=2024-04-18
ClassesAssignedToYacht=G 4;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 4şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:04:06ÿ12:55:15ÿÿ17:18:40ÿ11:06:22ÿ13:35:15ÿ14:55:12ÿ17:42:01
Status=ÿÿÿDNF

[M 17]
SegelNr=5579
Nation=GER
Steuermann=Jörg Müller
SteuermannJG=1988
Vorschoter=ÿMia Wagner
Club=1002
ClubKz=NRV
ClubLangname=Norddeutscher Regatta Verein
Bootsklasse=Pirat
Bootsname=Team ##7
Meldedatum=2024-05-04
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 1şYşYşNşYşYşYşYşY
Zielzeit=ÿ10:53:07ÿ13:38:54ÿÿ17:10:12ÿ11:22:05ÿ13:07:30ÿ15:18:50ÿ17:18:17

[M 18]
SegelNr=7978
Nation=SWE
Steuermann=Günther Dümmler
SteuermannJG=1957
Vorschoter=ÿBjörn ÖhlschlägerÿKäthe Weiß
Club=1003
ClubKz=YCÜ
ClubLangname=Yacht-Club Überlingen
Bootsklasse=Zugvogel
Bootsname=Wellenläufer
Meldedatum=2024-05-04
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 2şYşYşYşYşNşYşYşY
Zielzeit=ÿ11:29:18ÿ13:26:02ÿ15:32:22ÿ16:52:51ÿÿ13:15:58ÿ15:12:50ÿ17:01:10
Status=ÿÿÿÿDSQ

[M 19]
SegelNr=4055
Nation=GER
Steuermann=Lukas Köhler
SteuermannJG=1974
Vorschoter=ÿMarie JägerÿHannes Østergaard
Club=1003
ClubKz=YCÜ
ClubLangname=Yacht-Club Überlingen
Bootsklasse=Trias
Yardstick=101
Meldedatum=2024-05-25
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 3şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:40:26ÿ13:35:06ÿ15:16:14ÿ17:02:52ÿ11:16:48ÿ13:36:09ÿ14:56:47ÿ16:56:32

[M 20]
SegelNr=5232
Nation=GER
Steuermann=Ole Becker
SteuermannJG=1967
Vorschoter=ÿMarie FischerÿJosé MüllerÿMia Weiß
Club=1003
ClubKz=YCÜ
ClubLangname=Yacht-Club Überlingen
Bootsklasse=J/70
Bootsname=Nordstern
Meldedatum=2024-05-12
ClassesAssignedToYacht=G 4;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 4şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:35:59ÿ13:00:25ÿ15:33:08ÿ17:16:23ÿ11:12:32ÿ13:09:51ÿ15:16:36ÿ16:49:16

[M 21]
SegelNr=6379
Nation=GER
Steuermann=Lena Østergaard
SteuermannJG=1994
Vorschoter=ÿSophie Lührs
Club=1003
ClubKz=YCÜ
ClubLangname=Yacht-Club Überlingen
Bootsklasse=Pirat
Bootsname=Wellenläufer
Meldedatum=2024-04-12
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 1şYşYşNşYşYşYşYşY
Zielzeit=ÿ11:34:32ÿ12:48:57ÿÿ16:58:36ÿ10:49:28ÿ13:24:52ÿ15:16:25ÿ17:05:00

[M 22]
SegelNr=3702
Nation=GER
Steuermann=Björn Lührs
SteuermannJG=1988
Vorschoter=ÿAnna DümmlerÿJörg Wagner
Club=1003
ClubKz=YCÜ
ClubLangname=Yacht-Club Überlingen
Bootsklasse=Zugvogel
Bootsname=Düsenjäger II
Meldedatum=2024-04-16
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 2şYşYşYşYşNşYşYşY
Zielzeit=ÿ10:48:05ÿ13:35:35ÿ15:19:30ÿ17:03:22ÿÿ13:11:26ÿ15:03:10ÿ17:17:54
SCP-Count=ÿÿÿÿÿÿÿÿ2

[M 23]
SegelNr=1488
Nation=GER
Steuermann=Lukas Lührs
SteuermannJG=1978
Vorschoter=ÿFelix SchmidtÿLena Nielsen
Club=1002
ClubKz=NRV
ClubLangname=Norddeutscher Regatta Verein
Bootsklasse=Sunbeam 22
Bootsname=Blauer Peter
Yardstick=111
Meldedatum=2024-04-14
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 3şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:26:05ÿ12:58:37ÿ15:30:53ÿ17:33:47ÿ11:43:29ÿ12:55:45ÿ15:08:07ÿ17:28:32

[M 24]
SegelNr=437
Nation=GER
Steuermann=Hannes Weiß
SteuermannJG=1976
Vorschoter=ÿMia GroßÿMia WagnerÿMia Becker
Club=1001
ClubKz=KYC
ClubLangname=Kieler Yacht-Club
Bootsklasse=J/70
Bootsname=Wellenläufer
Meldedatum=2024-05-16
ClassesAssignedToYacht=G 4;
ParticipationsOfYacht=şYşYşYşYşNşYşYşYÿG 4şYşYşYşYşYşYşYşY
Zielzeit=ÿ10:52:57ÿ13:41:17ÿ15:31:08ÿ17:11:34ÿÿ13:28:13ÿ15:08:26ÿ17:38:21

[M 25]
SegelNr=7330
Nation=GER
Steuermann=Lukas Fischer
SteuermannJG=1992
Vorschoter=ÿJosé Schmidt
Club=1001
ClubKz=KYC
ClubLangname=Kieler Yacht-Club
Bootsklasse=Pirat
Meldedatum=2024-05-19
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 1şYşYşNşYşYşYşYşY
Status=ÿDNFÿÿÿÿRET
Zielzeit=ÿÿ13:27:00ÿÿ16:48:39ÿÿ13:22:06ÿ15:38:15ÿ17:39:37

[M 26]
SegelNr=3194
Nation=DEN
Steuermann=Åsa Hoffmann
SteuermannJG=1990
Vorschoter=ÿPaul FischerÿMarie Nielsen
Club=4001
ClubKz=KDY
ClubLangname=Kongelig Dansk Yachtklub
Bootsklasse=Zugvogel
Bootsname=Blauer Peter
Meldedatum=2024-05-14
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 2şYşYşYşYşNşYşYşY
Zielzeit=ÿ11:17:48ÿÿ14:48:32ÿ16:59:42ÿÿ12:58:47ÿ15:04:15
Status=ÿÿDNFÿÿÿÿÿÿDNS

[M 27]
SegelNr=9653
Nation=NOR
Steuermann=Lukas Straßer
SteuermannJG=1970
Vorschoter=ÿKäthe GroßÿMaximilian BäckerÿMarie Becker
Club=1005
ClubKz=SVAe
ClubLangname=Segler-Vereinigung Ägir
Bootsklasse=Hallberg-Rassy 31
Bootsname=Windsbraut
Yardstick=102
Meldedatum=2024-05-22
Notiz=Meldung per Fax#13#10bezahlt am Steg
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 3şYşYşYşYşYşYşYşY
Zielzeit=ÿ10:52:51ÿ13:24:20ÿ15:12:59ÿÿ11:01:22ÿ12:58:06ÿ15:26:45ÿ17:43:56
SCP-Count=ÿ1
Status=ÿÿÿÿDNS

[M 28]
SegelNr=2095
Nation=NED
Steuermann=Hannes Fischer
SteuermannJG=1958
Vorschoter=ÿMaximilian KrügerÿJonas SchmidtÿÅsa Becker
Club=5001
ClubKz=KWV
ClubLangname=Koninklijke Watersport Vereniging
Bootsklasse=J/70
Bootsname=Nordstern
Meldedatum=2024-05-30
ClassesAssignedToYacht=G 4;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 4şYşYşYşYşYşYşYşY
Zielzeit=ÿ10:48:27ÿ12:45:52ÿ15:35:09ÿ16:59:14ÿ11:02:02ÿ13:33:17ÿ15:29:33ÿ17:38:00
SCP-Count=ÿÿÿÿ1

[M 29]
SegelNr=1089
Nation=GER
Steuermann=Lukas Schröder
SteuermannJG=1969
Vorschoter=ÿSören Bäcker
Club=1001
ClubKz=KYC
ClubLangname=Kieler Yacht-Club
Bootsklasse=Pirat
Meldedatum=2024-05-23
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 1şYşYşNşYşYşYşYşY
Zielzeit=ÿ10:40:16ÿ13:35:56ÿÿÿ11:16:05ÿÿ15:14:03ÿ16:51:52
Status=ÿÿÿÿDNSÿÿDNF

[M 30]
SegelNr=8948
Nation=AUT
Steuermann=Jörg Hoffmann
SteuermannJG=1969
Vorschoter=ÿKäthe StraßerÿFelix Dümmler
Club=2001
ClubKz=UYCWö
ClubLangname=Union-Yacht-Club Wörthersee
Bootsklasse=Zugvogel
Bootsname=Ægir
Meldedatum=2024-04-06
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=şYşYşYşNşYşYşYşYÿG 2şYşYşYşYşNşYşYşY
Zielzeit=ÿ10:59:30ÿ12:57:59ÿ15:01:50ÿÿÿ13:23:55ÿ15:10:34ÿ16:49:27

[M 31]
SegelNr=2456
Nation=GER
Steuermann=Sören Müller
SteuermannJG=2002
Vorschoter=ÿFrieda LührsÿOle GroßÿLukas Østergaard
Club=1002
ClubKz=NRV
ClubLangname=Norddeutscher Regatta Verein
Bootsklasse=Bénéteau First 27
Bootsname=Tümmler
Yardstick=100
Meldedatum=2024-05-22
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 3şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:10:55ÿ12:49:32ÿ15:07:21ÿ17:00:50ÿ10:53:01ÿ13:20:41ÿÿ16:56:25
Status=ÿÿÿÿÿÿÿRET

[M 32]
SegelNr=6682
Nation=GER
Steuermann=Åsa Wagner
SteuermannJG=2005
Vorschoter=ÿÅsa WeißÿHannes ØstergaardÿJürgen Krüger
Club=1003
ClubKz=YCÜ
ClubLangname=Yacht-Club Überlingen
Bootsklasse=J/70
Bootsname=Flußpferd II
Meldedatum=2024-05-15
ClassesAssignedToYacht=G 4;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 4şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:09:01ÿ12:56:04ÿ15:43:41ÿ17:30:25ÿ11:07:14ÿ12:57:40ÿ15:26:30ÿ17:10:47
SCP-Count=ÿÿÿÿ2

[M 33]
SegelNr=8729
Nation=SUI
Steuermann=François Hoffmann
SteuermannJG=1961
Vorschoter=ÿSophie Straßer
Club=3001
ClubKz=SCZ
ClubLangname=Segelclub Zürichsee
Bootsklasse=Pirat
Meldedatum=2024-04-15
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 1şYşYşNşYşYşYşYşY
Zielzeit=ÿ10:55:46ÿ13:38:17ÿÿ16:51:03ÿ11:07:52ÿ13:03:58ÿ14:55:22ÿ16:45:41

[M 34]
SegelNr=6524
Nation=AUT
Steuermann=Paul Becker
SteuermannJG=1959
Vorschoter=ÿMia JägerÿSophie Lührs
Club=2002
ClubKz=UYCAs
ClubLangname=Union-Yacht-Club Attersee
Bootsklasse=Zugvogel
Bootsname=Nordstern II
Meldedatum=2024-05-11
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 2şYşYşYşYşNşYşYşY
Zielzeit=ÿ11:18:45ÿ13:38:30ÿ14:50:24ÿ17:29:13ÿÿ13:13:42ÿ14:54:24ÿ17:17:06

[M 35]
SegelNr=9608
Nation=AUT
Steuermann=Sören van der Berg
SteuermannJG=1977
Vorschoter=ÿMarie FischerÿKäthe SchröderÿJosé Müller
Club=2001
ClubKz=UYCWö
ClubLangname=Union-Yacht-Club Wörthersee
Bootsklasse=Bavaria 32
Yardstick=105
Meldedatum=2024-05-11
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 3şYşYşYşYşYşYşYşY
Zielzeit=ÿ10:47:41ÿ13:35:37ÿ15:29:09ÿ17:23:09ÿÿ12:52:20ÿ15:10:54ÿ17:25:45
SCP-Count=ÿÿ2
Status=ÿÿÿÿÿRET

[M 36]
SegelNr=1165
Nation=SUI
Steuermann=Hannes Fischer
SteuermannJG=1999
Vorschoter=ÿAnna MüllerÿFelix ØstergaardÿSören Lührs
Club=3001
ClubKz=SCZ
ClubLangname=Segelclub Zürichsee
Bootsklasse=J/70
Bootsname=Wellenläufer
Meldedatum=2024-04-08
ClassesAssignedToYacht=G 4;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 4şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:42:49ÿ13:39:21ÿ15:35:15ÿ17:05:34ÿÿ13:08:25ÿ15:18:49ÿ17:34:14
Status=ÿÿÿÿÿDNS

[M 37]
SegelNr=2496
Nation=GER
Steuermann=Käthe Wagner
SteuermannJG=1969
Vorschoter=ÿMaximilian Fischer
Club=1002
ClubKz=NRV
ClubLangname=Norddeutscher Regatta Verein
Bootsklasse=Pirat
Meldedatum=2024-05-03
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 1şYşYşNşYşYşYşYşY
Zielzeit=ÿ11:22:58ÿ13:37:39ÿÿ17:26:58ÿ11:03:34ÿ13:31:00ÿ15:08:57ÿ17:02:30

[M 38]
SegelNr=4036
Nation=GER
Steuermann=Günther Hoffmann
SteuermannJG=1974
Vorschoter=ÿÅsa BeckerÿJonas Lührs
Club=1001
ClubKz=KYC
ClubLangname=Kieler Yacht-Club
Bootsklasse=Zugvogel
Meldedatum=2024-05-21
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 2şYşYşYşYşNşYşYşY
Zielzeit=ÿ10:51:29ÿ12:52:52ÿ15:12:49ÿ16:50:44ÿÿ13:27:56ÿ15:00:19ÿ17:14:50

[M 39]
SegelNr=4240
Nation=GER
Steuermann=Hannes Nielsen
SteuermannJG=1954
Vorschoter=ÿGünther SchröderÿFelix ÖhlschlägerÿLukas SchröderÿLena Köhler
Club=1004
ClubKz=BYC
ClubLangname=Bayerischer Yacht-Club
Bootsklasse=X-99
Bootsname=Windsbraut
Yardstick=94
Meldedatum=2024-05-14
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=şNşYşYşYşYşYşYşYÿG 3şYşYşYşYşYşYşYşY
Zielzeit=ÿÿ13:37:10ÿ15:00:12ÿÿ11:34:05ÿ13:09:44ÿ15:05:35ÿ17:11:20
Status=ÿÿÿÿRET

[M 40]
SegelNr=2366
Nation=ITA
Steuermann=Marie Jäger
SteuermannJG=1983
Vorschoter=ÿLukas HoffmannÿGünther HoffmannÿBjörn Østergaard
Club=4001
ClubKz=KDY
ClubLangname=Kongelig Dansk Yachtklub
Bootsklasse=J/70
Bootsname=Blauer Peter II
Meldedatum=2024-05-07
ClassesAssignedToYacht=G 4;
ParticipationsOfYacht=şYşYşNşYşYşYşYşYÿG 4şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:04:07ÿ13:28:57ÿÿ17:17:33ÿ10:48:59ÿ13:20:53ÿ15:11:44ÿ17:29:15

[M 41]
SegelNr=1873
Nation=AUT
Steuermann=Paul Groß
SteuermannJG=1970
Vorschoter=ÿJörg Becker
Club=2001
ClubKz=UYCWö
ClubLangname=Union-Yacht-Club Wörthersee
Bootsklasse=Pirat
Meldedatum=2024-05-09
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 1şYşYşNşYşYşYşYşY
Zielzeit=ÿ11:22:25ÿ13:19:55ÿÿ16:51:33ÿ11:18:26ÿ13:02:58ÿ15:05:16ÿ17:30:52

[M 42]
SegelNr=6252
Nation=DEN
Steuermann=Felix Köhler
SteuermannJG=1988
Vorschoter=ÿSören NielsenÿMarie Becker
Club=4001
ClubKz=KDY
ClubLangname=Kongelig Dansk Yachtklub
Bootsklasse=Zugvogel
Meldedatum=2024-04-06
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 2şYşYşYşYşNşYşYşY
Zielzeit=ÿ10:58:09ÿ12:53:19ÿ14:55:34ÿ17:25:19ÿÿ13:29:55ÿ15:18:47ÿ17:01:18

[M 43]
SegelNr=6615
Nation=NED
Steuermann=François Bäcker
SteuermannJG=1966
Vorschoter=ÿFelix KöhlerÿLena SchröderÿMarie Dümmler
Club=5001
ClubKz=KWV
ClubLangname=Koninklijke Watersport Vereniging
Bootsklasse=Bénéteau First 27
Yardstick=100
Meldedatum=2024-05-30
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 3şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:37:22ÿ13:17:16ÿ15:04:32ÿ17:21:50ÿÿ13:01:16ÿ15:35:27ÿ16:57:52
Status=ÿÿÿÿÿDNS

[M 44]
SegelNr=4239
Nation=GER
Steuermann=Marie Fischer
SteuermannJG=1958
Vorschoter=ÿSören van der BergÿPaul KöhlerÿKäthe Bäcker
Club=1004
ClubKz=BYC
ClubLangname=Bayerischer Yacht-Club
Bootsklasse=J/70
Bootsname=Seeräuber
Meldedatum=2024-05-23
ClassesAssignedToYacht=G 4;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 4şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:18:22ÿ13:37:09ÿ14:48:31ÿ16:48:59ÿ10:51:25ÿ13:14:19ÿ14:47:49ÿ17:17:38
SCP-Count=ÿ2

[M 45]
SegelNr=7347
Nation=GER
Steuermann=Lukas Lührs
SteuermannJG=1950
Vorschoter=ÿFelix van der Berg
Club=1004
ClubKz=BYC
ClubLangname=Bayerischer Yacht-Club
Bootsklasse=Pirat
Bootsname=Seeräuber
Meldedatum=2024-05-26
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 1şYşYşNşYşYşYşYşY
Zielzeit=ÿ11:14:28ÿ13:07:27ÿÿ17:15:02ÿ11:01:52ÿ13:17:12ÿ15:14:46ÿ17:01:21

[M 46]
SegelNr=2362
Nation=GER
Steuermann=Günther Fischer
SteuermannJG=2004
Vorschoter=ÿLena HoffmannÿMaximilian Öhlschläger
Club=1001
ClubKz=KYC
ClubLangname=Kieler Yacht-Club
Bootsklasse=Zugvogel
Meldedatum=2024-04-09
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 2şYşYşYşYşNşYşYşY
Status=ÿDNS
Zielzeit=ÿÿ12:45:13ÿ15:05:39ÿ16:52:12ÿÿ13:09:24ÿ15:19:32ÿ16:47:44

[M 47]
SegelNr=7079
Nation=AUT
Steuermann=Käthe Fischer
SteuermannJG=1950
Vorschoter=ÿPaul MüllerÿFrançois KöhlerÿSören SchröderÿPaul Bäcker
Club=2001
ClubKz=UYCWö
ClubLangname=Union-Yacht-Club Wörthersee
Bootsklasse=Dehler 34
Bootsname=Tümmler
Yardstick=92
Meldedatum=2024-04-09
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 3şYşYşYşYşYşYşYşY
Zielzeit=ÿ10:51:24ÿ13:08:37ÿ15:03:21ÿ16:53:13ÿ10:56:41ÿ13:08:14ÿ15:25:07ÿ17:13:39

[M 48]
SegelNr=7001
Nation=GER
Steuermann=Maximilian Groß
SteuermannJG=1974
Vorschoter=ÿSören HoffmannÿMarie StraßerÿBjörn Becker
Club=1001
ClubKz=KYC
ClubLangname=Kieler Yacht-Club
Bootsklasse=J/70
Meldedatum=2024-05-26
ClassesAssignedToYacht=G 4;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 4şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:38:35ÿ13:41:13ÿ15:30:38ÿ16:56:30ÿÿ13:16:22ÿ15:16:32ÿ17:35:26
Status=ÿÿÿÿÿDNF

[M 49]
SegelNr=2739
Nation=POL
Steuermann=Lukas Jäger
SteuermannJG=1975
Vorschoter=ÿJürgen Becker
Club=2001
ClubKz=UYCWö
ClubLangname=Union-Yacht-Club Wörthersee
Bootsklasse=Pirat
Meldedatum=2024-04-26
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 1şYşYşNşYşYşYşYşY
Zielzeit=ÿ11:36:12ÿ13:32:51ÿÿ17:04:28ÿ11:30:09ÿ12:50:53ÿ14:53:04ÿ17:29:11

[M 50]
SegelNr=5759
Nation=NED
Steuermann=Frieda van der Berg
SteuermannJG=1953
Vorschoter=ÿHannes ØstergaardÿÅsa Bäcker
Club=5001
ClubKz=KWV
ClubLangname=Koninklijke Watersport Vereniging
Bootsklasse=Zugvogel
Bootsname=Tümmler
Meldedatum=2024-05-04
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 2şYşYşYşYşNşYşYşY
Status=ÿDNF
Zielzeit=ÿÿ13:08:06ÿ14:52:26ÿ17:03:11ÿÿ12:42:21ÿ15:31:30ÿ16:45:58

[M 51]
SegelNr=3088
Nation=GER
Steuermann=Björn Weiß
SteuermannJG=1989
Vorschoter=ÿJürgen SchmidtÿMaximilian Fischer
Club=1005
ClubKz=SVAe
ClubLangname=Segler-Vereinigung Ägir
Bootsklasse=Kielzugvogel
Yardstick=118
Meldedatum=2024-05-05
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 3şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:44:50ÿ13:11:08ÿ15:09:52ÿ17:31:26ÿ10:51:53ÿ13:09:06ÿ15:29:40ÿ17:21:04

[M 52]
SegelNr=7816
Nation=NED
Steuermann=Frieda Müller
SteuermannJG=1974
Vorschoter=ÿSophie FischerÿMarie KrügerÿOle van der Berg
Club=5001
ClubKz=KWV
ClubLangname=Koninklijke Watersport Vereniging
Bootsklasse=J/70
Bootsname=Team ##7
Meldedatum=2024-05-16
ClassesAssignedToYacht=G 4;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 4şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:13:01ÿ12:49:09ÿ15:27:28ÿ17:10:13ÿ11:35:14ÿ13:03:49ÿ15:17:54ÿ16:57:39

[M 53]
SegelNr=4484
Nation=AUT
Steuermann=François Dümmler
SteuermannJG=1969
Vorschoter=ÿHannes Straßer
Club=2001
ClubKz=UYCWö
ClubLangname=Union-Yacht-Club Wörthersee
Bootsklasse=Pirat
Bootsname=Tümmler
Meldedatum=2024-04-25
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 1şYşYşNşYşYşYşYşY
Zielzeit=ÿ11:38:24ÿ13:07:50ÿÿ17:38:17ÿ10:58:53ÿ13:17:25ÿ14:43:39ÿ17:24:56
SCP-Count=ÿÿ2

[M 54]
SegelNr=2126
Nation=NOR
Steuermann=Sophie Schmidt
SteuermannJG=1983
Vorschoter=ÿPaul FischerÿMaximilian Østergaard
Club=4001
ClubKz=KDY
ClubLangname=Kongelig Dansk Yachtklub
Bootsklasse=Zugvogel
Bootsname=Wellenläufer II
Meldedatum=2024-04-12
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=şYşNşYşYşYşYşYşYÿG 2şYşYşYşYşNşYşYşY
Zielzeit=ÿ11:37:04ÿÿ14:51:34ÿ17:26:08ÿÿ13:25:50ÿ15:28:24ÿ17:20:36

[M 55]
SegelNr=4100
Nation=SUI
Steuermann=Ole Østergaard
SteuermannJG=1957
Vorschoter=ÿLena GroßÿFelix Weiß
Club=3001
ClubKz=SCZ
ClubLangname=Segelclub Zürichsee
Bootsklasse=Trias
Bootsname=Tümmler
Yardstick=101
Meldedatum=2024-05-02
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 3şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:07:35ÿ13:08:50ÿ15:21:12ÿ16:52:08ÿ11:22:35ÿ13:33:20ÿ15:44:09ÿ17:35:35
SCP-Count=ÿÿÿÿÿÿÿÿ2

[M 56]
SegelNr=1159
Nation=GER
Steuermann=Ole Krüger
SteuermannJG=2001
Vorschoter=ÿJürgen KöhlerÿJörg KöhlerÿSören Müller
Club=1003
ClubKz=YCÜ
ClubLangname=Yacht-Club Überlingen
Bootsklasse=J/70
Bootsname=Seeräuber
Meldedatum=2024-05-15
ClassesAssignedToYacht=G 4;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 4şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:08:37ÿ13:18:33ÿ14:50:50ÿ17:22:11ÿÿ13:13:39ÿ15:15:02ÿ16:49:53
Status=ÿÿÿÿÿDNF

[M 57]
SegelNr=3238
Nation=AUT
Steuermann=José Nielsen
SteuermannJG=1981
Vorschoter=ÿLena Lührs
Club=2001
ClubKz=UYCWö
ClubLangname=Union-Yacht-Club Wörthersee
Bootsklasse=Pirat
Meldedatum=2024-04-08
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 1şYşYşNşYşYşYşYşY
Zielzeit=ÿ10:57:06ÿ13:19:00ÿÿ17:26:05ÿ11:15:23ÿ12:47:43ÿ15:05:51ÿ16:45:59

[M 58]
SegelNr=1709
Nation=SUI
Steuermann=Anna Bäcker
SteuermannJG=1980
Vorschoter=ÿKäthe GroßÿMia van der Berg
Club=3001
ClubKz=SCZ
ClubLangname=Segelclub Zürichsee
Bootsklasse=Zugvogel
Bootsname=Blauer Peter
Meldedatum=2024-04-11
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 2şYşYşYşYşNşYşYşY
Status=ÿDNFÿÿÿÿÿÿÿDNF
Zielzeit=ÿÿ13:33:02ÿ15:36:29ÿ17:18:28ÿÿ13:24:15ÿ14:48:39

[M 59]
SegelNr=7277
Nation=NED
Steuermann=Jürgen Østergaard
SteuermannJG=1955
Vorschoter=ÿJonas van der BergÿÅsa BeckerÿSophie Straßer
Club=5001
ClubKz=KWV
ClubLangname=Koninklijke Watersport Vereniging
Bootsklasse=Hallberg-Rassy 31
Bootsname=Team ##7
Yardstick=102
Meldedatum=2024-04-15
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 3şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:11:13ÿ13:25:18ÿ15:05:51ÿ17:33:25ÿ10:58:02ÿ13:33:32ÿ15:09:30ÿ17:31:20

[M 60]
SegelNr=5162
Nation=GER
Steuermann=Lena Straßer
SteuermannJG=2000
Vorschoter=ÿOle BäckerÿPaul ØstergaardÿMarie Hoffmann
Club=1003
ClubKz=YCÜ
ClubLangname=Yacht-Club Überlingen
Bootsklasse=J/70
Bootsname=Möwe
Meldedatum=2024-04-06
ClassesAssignedToYacht=G 4;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 4şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:34:35ÿ13:24:16ÿ14:55:05ÿ17:41:30ÿ11:38:13ÿ13:24:15ÿ15:07:48
Status=ÿÿÿÿÿÿÿÿDNF

[M 61]
SegelNr=975
Nation=GER
Steuermann=Maximilian Müller
SteuermannJG=2004
Vorschoter=ÿLukas Schröder
Club=1002
ClubKz=NRV
ClubLangname=Norddeutscher Regatta Verein
Bootsklasse=Pirat
Meldedatum=2024-05-12
Notiz=Meldung per Fax#13#10bezahlt am Steg
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 1şYşYşNşYşYşYşYşY
Zielzeit=ÿ11:37:46ÿ13:28:23ÿÿ17:16:45ÿ11:24:05ÿ13:04:09ÿ15:38:42ÿ16:42:03

[M 62]
SegelNr=7976
Nation=CZE
Steuermann=François Wagner
SteuermannJG=1959
Vorschoter=ÿÅsa GroßÿFelix Schmidt
Club=1004
ClubKz=BYC
ClubLangname=Bayerischer Yacht-Club
Bootsklasse=Zugvogel
Bootsname=Frühlingsbö II
Meldedatum=2024-04-13
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 2şYşYşYşYşNşYşYşY
Zielzeit=ÿ11:18:37ÿ13:38:29ÿ14:46:39ÿ17:35:10ÿÿ12:49:15ÿ15:21:21ÿ16:51:05

[M 63]
SegelNr=1301
Nation=GER
Steuermann=Jürgen Jäger
SteuermannJG=1995
Vorschoter=ÿAnna MüllerÿJonas Hoffmann
Club=1004
ClubKz=BYC
ClubLangname=Bayerischer Yacht-Club
Bootsklasse=Kielzugvogel
Yardstick=118
Meldedatum=2024-04-19
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 3şYşYşYşYşYşYşYşY
Status=ÿDNSÿÿÿDNS
Zielzeit=ÿÿ13:31:23ÿ15:06:25ÿÿ10:47:50ÿ13:37:01ÿ14:47:20ÿ17:13:05

[M 64]
SegelNr=157
Nation=GER
Steuermann=Jürgen Krüger
SteuermannJG=1999
Vorschoter=ÿAnna StraßerÿAnna KöhlerÿFelix Jäger
Club=1001
ClubKz=KYC
ClubLangname=Kieler Yacht-Club
Bootsklasse=J/70
Meldedatum=2024-04-02
ClassesAssignedToYacht=G 4;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 4şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:27:48ÿ13:44:35ÿ15:40:34ÿ17:41:35ÿ11:23:25ÿ13:23:28ÿ15:36:07ÿ17:03:38
Status=ÿÿOCS

[M 65]
SegelNr=4367
Nation=AUT
Steuermann=Hannes Müller
SteuermannJG=1951
Vorschoter=ÿPaul Müller
Club=2001
ClubKz=UYCWö
ClubLangname=Union-Yacht-Club Wörthersee
Bootsklasse=Pirat
Meldedatum=2024-04-26
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 1şYşYşNşYşYşYşYşY
Zielzeit=ÿ11:11:19ÿ13:30:50ÿÿ17:33:20ÿ11:08:01ÿ13:27:14ÿ14:51:22
Status=ÿÿÿÿÿÿÿÿDNF

[M 66]
SegelNr=3796
Nation=GER
Steuermann=Günther Hoffmann
SteuermannJG=1999
Vorschoter=ÿJörg ØstergaardÿBjörn Becker
Club=1001
ClubKz=KYC
ClubLangname=Kieler Yacht-Club
Bootsklasse=Zugvogel
Bootsname=Nordstern
Meldedatum=2024-05-17
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 2şYşYşYşYşNşYşYşY
Zielzeit=ÿ11:26:57ÿ13:29:52ÿ15:03:44ÿ16:49:02ÿÿ13:16:40ÿ15:39:07ÿ16:41:02

[M 67]
SegelNr=7906
Nation=AUT
Steuermann=Günther Öhlschläger
SteuermannJG=1998
Vorschoter=ÿMaximilian BäckerÿJörg ÖhlschlägerÿSören HoffmannÿJörg Bäcker
Club=2001
ClubKz=UYCWö
ClubLangname=Union-Yacht-Club Wörthersee
Bootsklasse=Dehler 34
Bootsname=Seeräuber
Yardstick=92
Meldedatum=2024-05-28
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 3şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:21:39ÿ13:22:14ÿ15:25:23ÿ17:01:44ÿ11:04:07ÿ13:26:17ÿ14:54:54ÿ17:03:03

[M 68]
SegelNr=5019
Nation=AUT
Steuermann=Paul Hoffmann
SteuermannJG=1950
Vorschoter=ÿFrançois van der BergÿBjörn KrügerÿFelix Jäger
Club=2002
ClubKz=UYCAs
ClubLangname=Union-Yacht-Club Attersee
Bootsklasse=J/70
Meldedatum=2024-04-05
ClassesAssignedToYacht=G 4;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 4şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:41:49ÿ12:58:04ÿ14:56:26ÿÿ10:53:56ÿ13:26:44ÿ15:37:07ÿ17:16:53
Status=ÿÿÿÿDNF

[M 69]
SegelNr=1490
Nation=AUT
Steuermann=Jonas Müller
SteuermannJG=1989
Vorschoter=ÿLena Nielsen
Club=2001
ClubKz=UYCWö
ClubLangname=Union-Yacht-Club Wörthersee
Bootsklasse=Pirat
Meldedatum=2024-04-12
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 1şYşYşNşYşYşYşYşY
Status=ÿOCS
Zielzeit=ÿ11:29:34ÿ13:00:40ÿÿ16:45:22ÿ11:37:54ÿ13:34:05ÿ15:15:39ÿ17:37:35

[M 70]
SegelNr=2808
Nation=AUT
Steuermann=Lukas Schmidt
SteuermannJG=1980
Vorschoter=ÿMaximilian ØstergaardÿFelix Bäcker
Club=2002
ClubKz=UYCAs
ClubLangname=Union-Yacht-Club Attersee
Bootsklasse=Zugvogel
Bootsname=Nordstern II
Meldedatum=2024-04-20
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 2şYşYşYşYşNşYşYşY
Zielzeit=ÿ10:49:00ÿ13:22:43ÿ14:52:31ÿ17:01:14ÿÿ13:37:56ÿ15:05:38ÿ17:34:59

[M 71]
SegelNr=8614
Nation=NED
Steuermann=Paul Becker
SteuermannJG=1955
Vorschoter=ÿGünther SchmidtÿLena van der BergÿJürgen Jäger
Club=5001
ClubKz=KWV
ClubLangname=Koninklijke Watersport Vereniging
Bootsklasse=Bénéteau First 27
Bootsname=Flußpferd
Yardstick=100
Meldedatum=2024-04-03
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 3şYşYşYşYşYşYşYşY
Zielzeit=ÿ10:53:35ÿ13:30:32ÿ15:17:58ÿ16:52:52ÿ11:15:18ÿÿ15:32:11ÿ17:00:21
Status=ÿÿÿÿÿÿDNS

[M 72]
SegelNr=6436
Nation=SWE
Steuermann=Ole Dümmler
SteuermannJG=2002
Vorschoter=ÿSophie JägerÿJürgen ØstergaardÿSophie Becker
Club=1002
ClubKz=NRV
ClubLangname=Norddeutscher Regatta Verein
Bootsklasse=J/70
Bootsname=Blauer Peter II
Meldedatum=2024-05-04
ClassesAssignedToYacht=G 4;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 4şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:17:36ÿ13:10:57ÿ15:13:17ÿ16:52:28ÿ11:05:52ÿÿ15:44:06ÿ17:04:48
Status=ÿÿÿÿÿÿDNS

[M 73]
SegelNr=4949
Nation=POL
Steuermann=Günther Krüger
SteuermannJG=1993
Vorschoter=ÿFrieda Straßer
Club=1004
ClubKz=BYC
ClubLangname=Bayerischer Yacht-Club
Bootsklasse=Pirat
Bootsname=Möwe
Meldedatum=2024-05-27
Notiz=Meldung per Fax#13#10bezahlt am Steg
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 1şYşYşNşYşYşYşYşY
Zielzeit=ÿ11:20:51ÿ12:53:29ÿÿÿ10:53:32ÿ13:31:14ÿ15:21:47ÿ17:12:19
SCP-Count=ÿ1
Status=ÿÿÿÿDNS

[M 74]
SegelNr=7361
Nation=NED
Steuermann=Jonas Bäcker
SteuermannJG=1998
Vorschoter=ÿKäthe WagnerÿFrieda Öhlschläger
Club=5001
ClubKz=KWV
ClubLangname=Koninklijke Watersport Vereniging
Bootsklasse=Zugvogel
Bootsname=Ægir
Meldedatum=2024-04-18
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 2şYşYşYşYşNşYşYşY
Zielzeit=ÿ11:27:47ÿ12:43:52ÿ15:14:49ÿ17:20:55ÿÿ12:49:59ÿ15:14:38ÿ17:22:34

[M 75]
SegelNr=7713
Nation=DEN
Steuermann=Jonas Bäcker
SteuermannJG=1966
Vorschoter=ÿBjörn BeckerÿGünther KrügerÿJosé Nielsen
Club=4001
ClubKz=KDY
ClubLangname=Kongelig Dansk Yachtklub
Bootsklasse=Bavaria 32
Yardstick=105
Meldedatum=2024-04-23
Notiz=Meldung per Fax#13#10bezahlt am Steg
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 3şYşYşYşYşYşYşYşY
Zielzeit=ÿ10:48:19ÿ13:26:54ÿ14:51:12ÿ17:42:20ÿ11:39:18ÿ13:02:27ÿÿ17:44:27
Status=ÿÿÿÿÿÿÿRET

[M 76]
SegelNr=4733
Nation=NED
Steuermann=Sören Becker
SteuermannJG=1957
Vorschoter=ÿSören van der BergÿOle HoffmannÿÅsa Bäcker
Club=5001
ClubKz=KWV
ClubLangname=Koninklijke Watersport Vereniging
Bootsklasse=J/70
Bootsname=Blauer Peter
Meldedatum=2024-04-16
ClassesAssignedToYacht=G 4;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 4şYşYşYşYşYşYşYşY
Status=ÿDNSÿDNS
Zielzeit=ÿÿÿ15:29:58ÿ16:49:37ÿ11:10:16ÿ13:40:45ÿ15:36:55ÿ17:17:45

[M 77]
SegelNr=8538
Nation=GER
Steuermann=Ole Fischer
SteuermannJG=1960
Vorschoter=ÿAnna Fischer
Club=1003
ClubKz=YCÜ
ClubLangname=Yacht-Club Überlingen
Bootsklasse=Pirat
Meldedatum=2024-04-19
Notiz=Meldung per Fax#13#10bezahlt am Steg
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 1şYşYşNşYşYşYşYşY
Zielzeit=ÿ11:18:29ÿ13:30:58ÿÿ17:16:11ÿ11:15:05ÿÿ15:25:37ÿ17:33:06
SCP-Count=ÿÿÿÿÿ1
Status=ÿÿÿÿÿÿRET

[M 78]
SegelNr=1262
Nation=NED
Steuermann=Jonas Hoffmann
SteuermannJG=1978
Vorschoter=ÿSophie SchmidtÿJosé Østergaard
Club=5001
ClubKz=KWV
ClubLangname=Koninklijke Watersport Vereniging
Bootsklasse=Zugvogel
Bootsname=Wellenläufer
Meldedatum=2024-04-17
Notiz=Meldung per Fax#13#10bezahlt am Steg
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 2şYşYşYşYşNşYşYşY
Zielzeit=ÿ11:25:15ÿ13:34:49ÿ15:18:41ÿ17:19:30ÿÿ12:55:12ÿ15:08:44
Status=ÿÿÿÿÿÿÿÿDNF

[M 79]
SegelNr=543
Nation=AUT
Steuermann=Lukas Straßer
SteuermannJG=1972
Vorschoter=ÿJörg NielsenÿPaul Köhler
Club=2001
ClubKz=UYCWö
ClubLangname=Union-Yacht-Club Wörthersee
Bootsklasse=Sunbeam 22
Bootsname=Flußpferd II
Yardstick=111
Meldedatum=2024-04-26
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 3şYşYşYşYşYşYşYşY
Zielzeit=ÿ10:54:29ÿ12:47:37ÿ15:17:51ÿ17:18:57ÿ10:54:03ÿ12:48:52ÿ15:37:24ÿ17:42:04

[M 80]
SegelNr=1391
Nation=DEN
Steuermann=Jürgen Lührs
SteuermannJG=1997
Vorschoter=ÿGünther MüllerÿÅsa BäckerÿJörg Öhlschläger
Club=4001
ClubKz=KDY
ClubLangname=Kongelig Dansk Yachtklub
Bootsklasse=J/70
Bootsname=Team ##7
Meldedatum=2024-05-31
ClassesAssignedToYacht=G 4;
ParticipationsOfYacht=şYşYşYşYşYşYşYşYÿG 4şYşYşYşYşYşYşYşY
Zielzeit=ÿ11:39:35ÿ13:34:28ÿ14:56:21ÿ17:30:10ÿ11:16:11ÿ13:01:44ÿ14:52:00ÿ17:36:12

