[STAMMDATEN]
regatta=Herbstpreis am WörtherseeşJollen und Kielboote
yachtclub=Union-Yacht-Club Wörthersee
ueberschrift=ÿ2024-09-14ÿ2024-09-15
anzahl_wettfahrten=3
wettfahrtstart=ÿ10:00:00ÿ13:30:00ÿ10:00:00
wettfahrtbahnl=ÿ4.5ÿ3,8ÿ5'2
memoTop=Ergebnisse vorläufig#13#10Proteste bis 18:00 Uhr
Zentral_TRGTyp=Mixed

[Counter]
Meldungen=2
Gruppen=1

[FormatConversions]
ClassAndParticipationAssignments=DONE
CertificatesIMSORCunificationV2=DONE

[G 1]
Name=Pirat
Wertungsart=Class
RelStartzeit=ÿ00:05:00ÿ00:05:00ÿ00:10:00
freigabe=ÿÿN

[M 1]
SegelNr=4711
Nation=AUT
Steuermann=Jürgen Müller
Vorschoter=ÿKäthe Groß
Club=2001
ClubKz=UYCWö
Bootsklasse=Pirat
Bootsname=Team ##7
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=şYşYşNÿG 1şYşYşN
Zielzeit=ÿ11:02:33ÿ14:40:01
Status=ÿÿDNF
SCP-Count=ÿ1

[M 2]
SegelNr=815
Nation=GER
Steuermann=Sören Weiß
Bootsklasse=Pirat
Yardstick=111ş109
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1
Zielzeit=ÿ11:05:10ÿÿ10:58:00
Status=ÿOCS
Notiz=per Fax#13#10bezahlt
