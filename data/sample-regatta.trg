[STAMMDATEN]
regatta=Herbstpreis am MühlseeşILCA 7, Yardstick und IRC
yachtclub=Segelclub Mühlsee
ueberschrift=ÿ2026-09-19ÿ2026-09-20
anzahl_wettfahrten=6
ausgesch_wf=6 Wettfahrten, 1 Streichung
organisation=ş3ÿşWettfahrtleiterşSchiedsgerichtşAuswertungÿşKarinşHelmutşSabineÿşLechnerşFrühwirthşOberhuberÿşSCMşYCLşSCMÿşWL-2291şNJ-0457
wettfahrtname=ÿ1. Wettfahrtÿ2. Wettfahrtÿ3. Wettfahrtÿ4. Wettfahrtÿ5. Wettfahrtÿ6. Wettfahrt
wettfahrtstart=ÿ10:00:00ÿ13:00:00ÿ15:30:00ÿ09:30:00ÿ12:00:00ÿ14:30:00
wettfahrtwindr=ÿ240°ÿ250°ÿ270°ÿ310°ÿ320°ÿ300°
wettfahrtwinds=ÿ8-10 knÿ10-14 knÿ12-16 knÿ6-9 knÿ5-8 knÿ9-12 kn
wettfahrtbahnl=ÿ4.2ÿ4.8ÿ5.0ÿ3.6ÿ3.2ÿ4.4
Zentral_IRCFunktionen=Y
NumDiscards=1

[G 1]
Name=ILCA 7
Wertungsart=Class
RelStartzeit=ÿ00:00:00ÿ00:00:00ÿ00:00:00ÿ00:00:00ÿ00:00:00ÿ00:00:00
GruppenSortierkriterium=0

[G 2]
Name=Yardstick
Wertungsart=Yardstick
RelStartzeit=ÿ00:05:00ÿ00:05:00ÿ00:05:00ÿ00:05:00ÿ00:05:00ÿ00:05:00
GruppenSortierkriterium=1

[G 3]
Name=IRC
Wertungsart=IRC
RelStartzeit=ÿ00:10:00ÿ00:10:00ÿ00:10:00ÿ00:10:00ÿ00:10:00ÿ00:10:00
GruppenSortierkriterium=2

[M 1]
SegelNr=743
Nation=AUT
Steuermann=WimmerÿTheresa
SteuermannJG=1961
Vorschoter=ÿVerena Gschwandtner
VorschoterJG=ÿ1962
Bootsklasse=Tempest
Bootsname=Halbwind
ClubKz=SVS
Club=1012
ClubLangname=Segelverein Süd
Meldedatum=2026-08-26
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=ÿG 2şYşYşYşYşYşY
Yardstick=100
Zielzeit=ÿ11:10:12ÿ14:11:46ÿ16:37:56ÿ10:44:03ÿ13:07:07ÿ15:40:47

[M 2]
SegelNr=730
Nation=AUT
Steuermann=SchoberÿAndreas
SteuermannJG=1977
Vorschoter=ÿMonika MoserÿLena Kofler
VorschoterJG=ÿ1975ÿ1999
Bootsklasse=Drachen
Bootsname=Seepferdchen
ClubKz=SCM
Club=1001
ClubLangname=Segelclub Mühlsee
Meldedatum=2026-09-05
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=ÿG 2şYşYşYşYşYşY
Yardstick=110
Zielzeit=ÿ11:16:46ÿ14:19:30ÿ16:44:46ÿ10:49:52ÿ13:11:12ÿ15:46:55

[M 3]
SegelNr=186273
Nation=AUT
Steuermann=BrunnerÿPeter
SteuermannJG=2005
Bootsklasse=ILCA 7
ClubKz=YCL
Club=1007
ClubLangname=Yachtclub Lindenufer
Meldedatum=2026-09-13
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1şYşYşYşYşYşY
Zielzeit=ÿ10:52:14ÿ13:54:14ÿÿ10:24:27ÿ12:49:17ÿ15:23:22
Status=ÿÿÿDNF

[M 4]
SegelNr=2732
Nation=AUT
Steuermann=WallnerÿKatharina
SteuermannJG=1993
Vorschoter=ÿMichael OrtnerÿAnna Strobl
VorschoterJG=ÿ1988ÿ1974
Bootsklasse=Varianta
Bootsname=Wellenreiter
ClubKz=SVS
Club=1012
ClubLangname=Segelverein Süd
Meldedatum=2026-08-10
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=ÿG 2şYşYşYşYşYşY
Yardstick=122
Zielzeit=ÿ11:23:17ÿ14:29:14ÿ16:52:57ÿ10:59:59ÿ13:21:42ÿ15:57:51

[M 5]
SegelNr=187543
Nation=AUT
Steuermann=HinterleitnerÿChrista
SteuermannJG=2008
Bootsklasse=ILCA 7
ClubKz=SVS
Club=1012
ClubLangname=Segelverein Süd
Meldedatum=2026-08-15
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1şYşYşYşYşYşY
Zielzeit=ÿ10:49:34ÿ13:50:39ÿ16:18:15ÿ10:22:24ÿ12:45:58ÿ15:18:51

[M 6]
SegelNr=191459
Nation=AUT
Steuermann=HölzlÿSabine
SteuermannJG=1995
Bootsklasse=ILCA 7
ClubKz=SGK
Club=1020
ClubLangname=Seglergemeinschaft Kranichbucht
Meldedatum=2026-09-09
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1şYşYşYşYşYşY
Zielzeit=ÿÿ13:54:15ÿ16:19:50ÿ10:24:37ÿ12:48:52ÿ15:22:45
Status=ÿOCS

[M 7]
SegelNr=186884
Nation=AUT
Steuermann=TauberÿJohanna
SteuermannJG=2006
Bootsklasse=ILCA 7
ClubKz=SVS
Club=1012
ClubLangname=Segelverein Süd
Meldedatum=2026-09-08
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1şYşYşYşYşYşY
Zielzeit=ÿ10:53:22ÿ13:54:22ÿ16:20:59ÿ10:26:23ÿ12:49:52ÿ15:23:46

[M 8]
SegelNr=186764
Nation=ITA
Steuermann=MarchettiÿMatteo
SteuermannJG=2004
Bootsklasse=ILCA 7
ClubKz=CVLC
Club=4011
ClubLangname=Circolo Velico Lago Chiaro
Meldedatum=2026-08-19
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1şYşYşYşYşYşY
Zielzeit=ÿ10:51:38ÿ13:53:40ÿ16:20:04ÿ10:24:58ÿ12:48:11ÿ15:22:05

[M 9]
SegelNr=203530
Nation=AUT
Steuermann=PichlerÿThomas
SteuermannJG=2003
Bootsklasse=ILCA 7
ClubKz=SCM
Club=1001
ClubLangname=Segelclub Mühlsee
Meldedatum=2026-08-30
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1şYşYşYşYşYşY
Zielzeit=ÿ10:51:02ÿÿ16:19:32ÿ10:22:45ÿ12:47:18ÿ15:20:03
Status=ÿÿDNF

[M 10]
SegelNr=3550
Nation=GER
Steuermann=DreyerÿBjörn
SteuermannJG=1993
Vorschoter=ÿTobias Ahrens
VorschoterJG=ÿ1972
Bootsklasse=420er
ClubKz=WVF
Club=2045
ClubLangname=Wassersportverein Fischerhafen
Meldedatum=2026-09-12
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=ÿG 2şYşYşYşYşYşY
Yardstick=112
Zielzeit=ÿ11:21:03ÿ14:27:57ÿ16:49:20ÿ10:57:05ÿ13:18:15ÿ15:53:57

[M 11]
SegelNr=1630
Nation=AUT
Steuermann=EderÿFlorian
SteuermannJG=1962
Vorschoter=ÿChristoph AuerÿIsabella Schößwender
VorschoterJG=ÿ1971ÿ1991
Bootsklasse=H-Boot
Bootsname=Graugans
ClubKz=SGK
Club=1020
ClubLangname=Seglergemeinschaft Kranichbucht
Meldedatum=2026-09-16
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=ÿG 2şYşYşYşYşYşY
Yardstick=112
Zielzeit=ÿ11:22:16ÿ14:24:31ÿ16:48:38ÿ10:55:58ÿ13:16:02ÿ15:53:03

[M 12]
SegelNr=670
Nation=GER
Steuermann=SchütteÿUte
SteuermannJG=1987
Bootsklasse=Finn
ClubKz=SCN
Club=2031
ClubLangname=Segelclub Nordufer
Meldedatum=2026-09-04
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=ÿG 2şYşYşYşYşYşY
Yardstick=110
Zielzeit=ÿ11:19:46ÿ14:21:25ÿ16:46:17ÿ10:55:21ÿ13:14:31ÿ15:49:59

[M 13]
SegelNr=9723
Nation=AUT
Eigner=Tobias Fröhlich
Steuermann=LindnerÿJulia
SteuermannJG=1960
Vorschoter=ÿHanna OberhuberÿThomas PfeifferÿGerald FuchsÿJohanna HagerÿAnna BrandstätterÿValentina DorferÿPeter Hager
VorschoterJG=ÿ1969ÿ1996ÿ1984ÿ1968ÿ1990ÿ1984ÿ1976
Bootsklasse=X-41
Bootslaenge=12.35
Bootsname=Nordlicht
ClubKz=SCM
Club=1001
ClubLangname=Segelclub Mühlsee
Meldedatum=2026-08-14
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=ÿG 3şYşYşYşYşYşY
IRCbrief_BoatName=Nordlicht
IRCbrief_SailNo=AUT 9723
IRCbrief_CertNo=AUT-26-714
IRCbrief_ValidDate=2026-12-31
IRCbrief_CertYear=2026
IRCbrief_TCC=1.112
IRCbrief_Crew=8
IRCbrief_LOA=12.35
Zielzeit=ÿ11:30:37ÿ14:34:34ÿ16:59:23ÿ11:07:00ÿ13:27:22ÿ16:04:12

[M 14]
SegelNr=191300
Nation=GER
Steuermann=HansenÿKerstin
SteuermannJG=1995
Bootsklasse=ILCA 7
ClubKz=WVF
Club=2045
ClubLangname=Wassersportverein Fischerhafen
Meldedatum=2026-09-03
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1şYşYşYşYşYşY
Zielzeit=ÿ10:50:31ÿ13:51:37ÿ16:18:40ÿ10:23:27ÿ12:47:12ÿ15:21:44
Status=ÿÿÿÿDSQ

[M 15]
SegelNr=209954
Nation=GER
Steuermann=JansenÿFrauke
SteuermannJG=2007
Bootsklasse=ILCA 7
ClubKz=SCN
Club=2031
ClubLangname=Segelclub Nordufer
Meldedatum=2026-08-27
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1şYşYşYşYşYşY
Zielzeit=ÿ10:51:46ÿ13:53:51ÿ16:19:43ÿ10:25:43ÿ12:48:19ÿ15:22:35

[M 16]
SegelNr=192648
Nation=AUT
Steuermann=SteinerÿLena
SteuermannJG=2003
Bootsklasse=ILCA 7
ClubKz=SGK
Club=1020
ClubLangname=Seglergemeinschaft Kranichbucht
Meldedatum=2026-09-10
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1şYşYşYşYşYşY
Zielzeit=ÿ10:52:22ÿ13:55:02ÿ16:20:26ÿ10:25:22ÿ12:49:44ÿ15:23:52

[M 17]
SegelNr=1424
Nation=ITA
Eigner=Francesca Fontana
Steuermann=FontanaÿFrancesca
SteuermannJG=1958
Vorschoter=ÿMatteo CarusoÿDavide RinaldiÿPaolo ColomboÿPaolo BarbieriÿDavide FerraroÿLuca Moretti
VorschoterJG=ÿ1997ÿ1963ÿ1961ÿ1974ÿ2000ÿ1996
Bootsklasse=Bavaria 38 Match
Bootslaenge=11.60
Bootsname=Sturmvogel
ClubKz=CVLC
Club=4011
ClubLangname=Circolo Velico Lago Chiaro
Meldedatum=2026-08-19
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=ÿG 3şYşYşYşYşYşY
IRCbrief_BoatName=Sturmvogel
IRCbrief_SailNo=ITA 1424
IRCbrief_CertNo=ITA-26-344
IRCbrief_ValidDate=2026-12-31
IRCbrief_CertYear=2026
IRCbrief_TCC=1.021
IRCbrief_Crew=7
IRCbrief_LOA=11.60
Zielzeit=ÿ11:42:30ÿ14:43:54ÿ17:07:53ÿ11:15:57ÿ13:34:24ÿ16:13:35

[M 18]
SegelNr=4436
Nation=SUI
Eigner=Nadja Meier
Steuermann=MeierÿNadja
SteuermannJG=1993
Vorschoter=ÿCorinne KälinÿJonas KellerÿBeat ZürcherÿUrs GerberÿBeat Roth
VorschoterJG=ÿ2004ÿ1983ÿ1971ÿ1980ÿ1981
Bootsklasse=JPK 1080
Bootslaenge=10.80
Bootsname=Morgenrot
ClubKz=SCO
Club=3003
ClubLangname=Segelclub Oberland
Meldedatum=2026-09-08
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=ÿG 3şYşYşYşYşYşY
IRCbrief_BoatName=Morgenrot
IRCbrief_SailNo=SUI 4436
IRCbrief_CertNo=SUI-26-164
IRCbrief_ValidDate=2026-12-31
IRCbrief_CertYear=2026
IRCbrief_TCC=1.055
IRCbrief_Crew=6
IRCbrief_LOA=10.80
Zielzeit=ÿÿ14:41:45ÿ17:04:47ÿ11:11:08ÿ13:30:22ÿ16:09:11
Status=ÿDNS

[M 19]
SegelNr=1167
Nation=GER
Eigner=Jannik Martens
Steuermann=MartensÿJannik
SteuermannJG=1977
Vorschoter=ÿAntje PahlÿHauke VoßÿKerstin HarmsÿInsa Wendt
VorschoterJG=ÿ1997ÿ1982ÿ1986ÿ1961
Bootsklasse=First 31.7
Bootslaenge=9.70
Bootsname=Taifun
ClubKz=WVF
Club=2045
ClubLangname=Wassersportverein Fischerhafen
Meldedatum=2026-09-17
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=ÿG 3şYşYşYşYşYşY
IRCbrief_BoatName=Taifun
IRCbrief_SailNo=GER 1167
IRCbrief_CertNo=GER-26-848
IRCbrief_ValidDate=2026-12-31
IRCbrief_CertYear=2026
IRCbrief_TCC=0.962
IRCbrief_Crew=5
IRCbrief_LOA=9.70
Zielzeit=ÿ11:50:12ÿ14:54:59ÿ17:17:23ÿ11:26:56ÿ13:43:06ÿ16:21:22

[M 20]
SegelNr=218362
Nation=GER
Steuermann=BauerÿMax
SteuermannJG=1999
Bootsklasse=ILCA 7
ClubKz=WVF
Club=2045
ClubLangname=Wassersportverein Fischerhafen
Meldedatum=2026-09-10
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1şYşYşYşYşYşY
Zielzeit=ÿ10:53:37ÿ13:55:39ÿ16:21:39ÿ10:26:46ÿ12:49:42ÿ15:23:54

[M 21]
SegelNr=526
Nation=AUT
Steuermann=PfeifferÿMonika
SteuermannJG=1994
Vorschoter=ÿKarin FuchsÿAnna Ebner
VorschoterJG=ÿ1962ÿ1962
Bootsklasse=H-Boot
Bootsname=Libelle
ClubKz=SGK
Club=1020
ClubLangname=Seglergemeinschaft Kranichbucht
Meldedatum=2026-08-21
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=ÿG 2şYşYşYşYşYşY
Yardstick=112
Zielzeit=ÿ11:18:57ÿ14:22:23ÿ16:46:36ÿ10:52:29ÿ13:14:43ÿ15:50:25

[M 22]
SegelNr=5024
Nation=AUT
Eigner=Markus Kögl
Steuermann=KöglÿMarkus
SteuermannJG=1963
Vorschoter=ÿDoris WieserÿBirgit MayrhoferÿDominik KienastÿFlorian LechnerÿChrista Lang
VorschoterJG=ÿ1968ÿ1991ÿ1979ÿ2001ÿ2000
Bootsklasse=Dehler 34
Bootslaenge=10.30
Bootsname=Falkenauge
ClubKz=YCL
Club=1007
ClubLangname=Yachtclub Lindenufer
Meldedatum=2026-08-18
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=ÿG 3şYşYşYşYşYşY
IRCbrief_BoatName=Falkenauge
IRCbrief_SailNo=AUT 5024
IRCbrief_CertNo=AUT-26-337
IRCbrief_ValidDate=2026-12-31
IRCbrief_CertYear=2026
IRCbrief_TCC=0.985
IRCbrief_Crew=6
IRCbrief_LOA=10.30
Zielzeit=ÿ11:43:32ÿ14:46:33ÿ17:11:26ÿ11:18:33ÿ13:37:38ÿ16:15:32

[M 23]
SegelNr=8273
Nation=AUT
Eigner=Verena Koller
Steuermann=LoidlÿMonika
SteuermannJG=1991
Vorschoter=ÿMonika HaasÿJulia SturmÿJulia BaumgartnerÿIsabella HuberÿFelix Hofer
VorschoterJG=ÿ1972ÿ1974ÿ1978ÿ1968ÿ1970
Bootsklasse=Elan 350
Bootslaenge=10.60
Bootsname=Aurora
ClubKz=SVS
Club=1012
ClubLangname=Segelverein Süd
Meldedatum=2026-09-02
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=ÿG 3şYşYşYşYşYşY
IRCbrief_BoatName=Aurora
IRCbrief_SailNo=AUT 8273
IRCbrief_CertNo=AUT-26-859
IRCbrief_ValidDate=2026-12-31
IRCbrief_CertYear=2026
IRCbrief_TCC=1.010
IRCbrief_Crew=6
IRCbrief_LOA=10.60
Zielzeit=ÿ11:41:33ÿ14:44:29ÿ17:10:02ÿ11:17:41ÿ13:36:24ÿ16:13:57

[M 24]
SegelNr=804
Nation=GER
Steuermann=KöhlerÿTobias
SteuermannJG=1993
Vorschoter=ÿNils Büttner
VorschoterJG=ÿ1963
Bootsklasse=Korsar
ClubKz=SCN
Club=2031
ClubLangname=Segelclub Nordufer
Meldedatum=2026-09-14
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=ÿG 2şYşYşYşYşYşY
Yardstick=111
Zielzeit=ÿ11:19:59ÿÿ16:47:38ÿ10:51:42ÿ13:13:03ÿ15:49:46
Status=ÿÿRET

[M 25]
SegelNr=689
Nation=GER
Eigner=Jannik Timm
Steuermann=TimmÿJannik
SteuermannJG=1965
Vorschoter=ÿMeike EhlersÿBjörn ClaußenÿSvenja MöllerÿMax LüdersÿMax BrandtÿMalte ThieleÿWiebke Siebert
VorschoterJG=ÿ1983ÿ1989ÿ1969ÿ2003ÿ1994ÿ1985ÿ1987
Bootsklasse=Grand Soleil 40
Bootslaenge=12.00
Bootsname=Kleiner Bär
ClubKz=WVF
Club=2045
ClubLangname=Wassersportverein Fischerhafen
Meldedatum=2026-09-10
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=ÿG 3şYşYşYşYşYşY
IRCbrief_BoatName=Kleiner Bär
IRCbrief_SailNo=GER 689
IRCbrief_CertNo=GER-26-295
IRCbrief_ValidDate=2026-12-31
IRCbrief_CertYear=2026
IRCbrief_TCC=1.072
IRCbrief_Crew=8
IRCbrief_LOA=12.00
Zielzeit=ÿ11:35:55ÿ14:39:14ÿ17:05:33ÿ11:12:53ÿ13:29:56ÿ16:09:02

[M 26]
SegelNr=995
Nation=GER
Steuermann=PetersenÿInsa
SteuermannJG=1992
Vorschoter=ÿJannik Krüger
VorschoterJG=ÿ1991
Bootsklasse=Pirat
ClubKz=SCN
Club=2031
ClubLangname=Segelclub Nordufer
Meldedatum=2026-09-07
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=ÿG 2şYşYşYşYşYşY
Yardstick=120
Zielzeit=ÿ11:23:36ÿ14:26:45ÿÿ10:57:58ÿ13:19:39ÿ15:55:49
Status=ÿÿÿDNC

[M 27]
SegelNr=196876
Nation=AUT
Steuermann=RieglerÿKatharina
SteuermannJG=1996
Bootsklasse=ILCA 7
ClubKz=SCM
Club=1001
ClubLangname=Segelclub Mühlsee
Meldedatum=2026-09-06
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1şYşYşYşYşYşY
Zielzeit=ÿ10:54:57ÿ13:56:10ÿ16:23:22ÿ10:27:51ÿ12:52:29ÿ15:26:26

[M 28]
SegelNr=4414
Nation=AUT
Eigner=Thomas Hinterleitner
Steuermann=HinterleitnerÿAnna
SteuermannJG=1978
Vorschoter=ÿBirgit HinterleitnerÿChristoph GschwandtnerÿTheresa EderÿKatharina MayrhoferÿJohannes HoferÿKatharina Leitner
VorschoterJG=ÿ1985ÿ1971ÿ1960ÿ1990ÿ1993ÿ1992
Bootsklasse=J/109
Bootslaenge=10.70
Bootsname=Meerkatze
ClubKz=SVS
Club=1012
ClubLangname=Segelverein Süd
Meldedatum=2026-08-11
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=ÿG 3şYşYşYşYşYşY
IRCbrief_BoatName=Meerkatze
IRCbrief_SailNo=AUT 4414
IRCbrief_CertNo=AUT-26-638
IRCbrief_ValidDate=2026-12-31
IRCbrief_CertYear=2026
IRCbrief_TCC=1.046
IRCbrief_Crew=7
IRCbrief_LOA=10.70
Zielzeit=ÿ11:37:58ÿ14:43:01ÿ17:06:59ÿ11:14:24ÿ13:34:21ÿ16:11:09

[M 29]
SegelNr=207303
Nation=AUT
Steuermann=KastnerÿGerald
SteuermannJG=2000
Bootsklasse=ILCA 7
ClubKz=SVS
Club=1012
ClubLangname=Segelverein Süd
Meldedatum=2026-09-09
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1şYşYşYşYşYşY
Zielzeit=ÿ10:54:08ÿ13:55:17ÿ16:22:00ÿ10:27:11ÿ12:50:09ÿ15:25:42
Status=ÿÿÿÿÿÿSCP
SCP-Count=ÿÿÿÿÿÿ1
SCP-PlacesPercentage=ÿÿÿÿÿÿ20

[M 30]
SegelNr=213709
Nation=HUN
Steuermann=TóthÿZoltán
SteuermannJG=2006
Bootsklasse=ILCA 7
ClubKz=VENF
Club=6008
ClubLangname=Vitorlás Egylet Napfény
Meldedatum=2026-08-22
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1şYşYşYşYşYşY
Zielzeit=ÿ10:52:38ÿ13:53:55ÿ16:20:44ÿ10:25:22ÿ12:49:15ÿ15:24:03

[M 31]
SegelNr=3242
Nation=AUT
Steuermann=StadlerÿLena
SteuermannJG=1958
Vorschoter=ÿChristoph ZaunerÿHerbert Reiter
VorschoterJG=ÿ1975ÿ2000
Bootsklasse=Folkeboot
Bootsname=Passat
ClubKz=YCL
Club=1007
ClubLangname=Yachtclub Lindenufer
Meldedatum=2026-08-13
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=ÿG 2şYşYşYşYşYşY
Yardstick=118
Zielzeit=ÿ11:24:12ÿ14:26:56ÿ16:50:51ÿ10:57:36ÿ13:18:41ÿ15:55:57
Status=ÿÿÿÿÿZFP
ZFP-Count=ÿÿÿÿÿ1
ZFP-PlacesPercentage=ÿÿÿÿÿ20

[M 32]
SegelNr=196170
Nation=GER
Steuermann=LorenzÿSvenja
SteuermannJG=2008
Bootsklasse=ILCA 7
ClubKz=WVF
Club=2045
ClubLangname=Wassersportverein Fischerhafen
Meldedatum=2026-08-30
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1şYşYşYşYşYşY
Zielzeit=ÿ10:54:17ÿ13:55:55ÿ16:23:10ÿ10:26:32ÿ12:48:47ÿ15:24:01

[M 33]
SegelNr=202951
Nation=GER
Steuermann=HartmannÿSilke
SteuermannJG=2002
Bootsklasse=ILCA 7
ClubKz=WVF
Club=2045
ClubLangname=Wassersportverein Fischerhafen
Meldedatum=2026-09-10
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1şYşYşYşYşYşY
Zielzeit=ÿ10:50:21ÿ13:53:23ÿ16:19:29ÿ10:26:03ÿ12:48:03ÿ15:21:55

[M 34]
SegelNr=192499
Nation=AUT
Steuermann=GroßÿBarbara
SteuermannJG=2001
Bootsklasse=ILCA 7
ClubKz=SCM
Club=1001
ClubLangname=Segelclub Mühlsee
Meldedatum=2026-09-07
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1şYşYşYşYşYşY
Zielzeit=ÿ10:53:50ÿ13:57:02ÿ16:22:59ÿ10:28:55ÿ12:52:07ÿ15:25:46

[M 35]
SegelNr=2292
Nation=AUT
Steuermann=HöllerÿUlrike
SteuermannJG=1964
Vorschoter=ÿMartin GruberÿJürgen Aigner
VorschoterJG=ÿ1997ÿ1972
Bootsklasse=Drachen
Bootsname=Seeschwalbe
ClubKz=SCM
Club=1001
ClubLangname=Segelclub Mühlsee
Meldedatum=2026-08-27
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=ÿG 2şYşYşYşYşYşY
Yardstick=110
Zielzeit=ÿ11:17:27ÿ14:20:04ÿ16:44:16ÿ10:49:33ÿ13:12:21ÿ15:48:10

[M 36]
SegelNr=194202
Nation=AUT
Steuermann=SeidlÿThomas
SteuermannJG=2002
Bootsklasse=ILCA 7
ClubKz=SCM
Club=1001
ClubLangname=Segelclub Mühlsee
Meldedatum=2026-08-26
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1şYşYşYşYşYşY
Zielzeit=ÿ10:51:54ÿ13:56:51ÿ16:21:06ÿ10:25:47ÿÿ15:24:07
Status=ÿÿÿÿÿDNS

[M 37]
SegelNr=346
Nation=AUT
Steuermann=GrabnerÿMartin
SteuermannJG=1963
Vorschoter=ÿRenate WinklerÿMichael WeinbergerÿStefan PrantlÿElisabeth Fröhlich
VorschoterJG=ÿ1965ÿ2005ÿ1982ÿ1972
Bootsklasse=J/24
Bootsname=Luv & Lee
ClubKz=SVS
Club=1012
ClubLangname=Segelverein Süd
Meldedatum=2026-08-16
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=ÿG 2şYşYşYşYşYşY
Yardstick=107
Zielzeit=ÿ11:13:50ÿ14:16:24ÿ16:42:30ÿ10:48:15ÿ13:10:36ÿ15:45:50

[M 38]
SegelNr=199670
Nation=AUT
Steuermann=BrandstätterÿKatharina
SteuermannJG=1995
Bootsklasse=ILCA 7
ClubKz=YCL
Club=1007
ClubLangname=Yachtclub Lindenufer
Meldedatum=2026-09-17
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1şYşYşYşYşYşY
Zielzeit=ÿ10:50:16ÿ13:53:41ÿ16:19:36ÿ10:24:22ÿ12:49:03ÿ15:23:23

[M 39]
SegelNr=3391
Nation=CZE
Steuermann=SvobodaÿJana
SteuermannJG=1989
Bootsklasse=OK-Jolle
ClubKz=JKMZ
Club=5002
ClubLangname=Jachtklub Modrá Zátoka
Meldedatum=2026-08-26
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=ÿG 2şYşYşYşYşYşY
Yardstick=115
Zielzeit=ÿ11:19:31ÿ14:27:10ÿ16:51:42ÿ11:00:09ÿ13:17:46ÿ15:54:20

[M 40]
SegelNr=6571
Nation=AUT
Eigner=Karin Hölzl
Steuermann=LindnerÿVerena
SteuermannJG=1982
Vorschoter=ÿPeter GruberÿLukas TauberÿJulia WimmerÿChrista SchoberÿLena LoidlÿMagdalena Zeller
VorschoterJG=ÿ1994ÿ1996ÿ1988ÿ1960ÿ1960ÿ1962
Bootsklasse=Salona 37
Bootslaenge=11.00
Bootsname=Tramontana
ClubKz=SGK
Club=1020
ClubLangname=Seglergemeinschaft Kranichbucht
Meldedatum=2026-09-03
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=ÿG 3şYşYşYşYşYşY
IRCbrief_BoatName=Tramontana
IRCbrief_SailNo=AUT 6571
IRCbrief_CertNo=AUT-26-232
IRCbrief_ValidDate=2026-12-31
IRCbrief_CertYear=2026
IRCbrief_TCC=1.038
IRCbrief_Crew=7
IRCbrief_LOA=11.00
Zielzeit=ÿ11:41:57ÿ14:44:39ÿ17:08:36ÿ11:17:23ÿ13:35:35
Status=ÿÿÿÿÿÿRET

[M 41]
SegelNr=2124
Nation=AUT
Steuermann=ZellerÿSimon
SteuermannJG=1986
Vorschoter=ÿJohannes RainerÿMichael Mühlbacher
VorschoterJG=ÿ1962ÿ1994
Bootsklasse=Soling
Bootsname=Silberpfeil
ClubKz=SCM
Club=1001
ClubLangname=Segelclub Mühlsee
Meldedatum=2026-08-19
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=ÿG 2şYşYşYşYşYşY
Yardstick=104
Zielzeit=ÿ11:12:07ÿ14:14:59ÿ16:39:41ÿÿ13:07:31ÿ15:42:09
Status=ÿÿÿÿDNF

[M 42]
SegelNr=3064
Nation=AUT
Steuermann=SchwaigerÿPeter
SteuermannJG=1996
Vorschoter=ÿLukas EggerÿAnna HagerÿMatthias PölzlÿElisabeth Leitner
VorschoterJG=ÿ1996ÿ1968ÿ1968ÿ1989
Bootsklasse=Melges 24
Bootsname=Möwe
ClubKz=YCL
Club=1007
ClubLangname=Yachtclub Lindenufer
Meldedatum=2026-09-08
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=ÿG 2şYşYşYşYşYşY
Yardstick=95
Zielzeit=ÿ11:06:14ÿ14:07:38ÿ16:33:10ÿ10:40:01ÿ13:01:06ÿ15:36:19

[M 43]
SegelNr=202648
Nation=SUI
Steuermann=WeißÿUrs
SteuermannJG=1996
Bootsklasse=ILCA 7
ClubKz=SCO
Club=3003
ClubLangname=Segelclub Oberland
Meldedatum=2026-08-19
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1şYşYşYşYşYşY
Zielzeit=ÿ10:50:15ÿ13:52:51ÿ16:18:33ÿ10:24:23ÿ12:47:41ÿ15:20:43

[M 44]
SegelNr=216901
Nation=AUT
Steuermann=DorferÿSophie
SteuermannJG=2003
Bootsklasse=ILCA 7
ClubKz=SGK
Club=1020
ClubLangname=Seglergemeinschaft Kranichbucht
Meldedatum=2026-09-02
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1şYşYşYşYşYşY
Zielzeit=ÿ10:49:43ÿ13:51:57ÿ16:18:39ÿ10:23:55ÿ12:48:09ÿ15:20:55

[M 45]
SegelNr=132
Nation=AUT
Eigner=Florian Gruber
Steuermann=GruberÿFlorian
SteuermannJG=1968
Vorschoter=ÿJürgen FuchsÿSabine FuchsÿKarin SteinerÿEva Pölzl
VorschoterJG=ÿ1969ÿ2001ÿ1974ÿ1981
Bootsklasse=Sun Fast 3200
Bootslaenge=9.90
Bootsname=Windspiel
ClubKz=SGK
Club=1020
ClubLangname=Seglergemeinschaft Kranichbucht
Meldedatum=2026-08-21
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=ÿG 3şYşYşYşYşYşY
IRCbrief_BoatName=Windspiel
IRCbrief_SailNo=AUT 132
IRCbrief_CertNo=AUT-26-747
IRCbrief_ValidDate=2026-12-31
IRCbrief_CertYear=2026
IRCbrief_TCC=1.004
IRCbrief_Crew=5
IRCbrief_LOA=9.90
Zielzeit=ÿ11:45:55ÿ14:47:59ÿ17:12:11ÿ11:20:07ÿ13:39:16ÿ16:14:24

[Counter]
Meldungen=45
Gruppen=3

[FormatConversions]
ClassAndParticipationAssignments=DONE
CertificatesIMSORCunificationV2=DONE

