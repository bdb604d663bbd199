[STAMMDATEN]
regatta=Fuzz ORCint
anzahl_wettfahrten=2
wettfahrtstart=ÿ10:00:00ÿ2026-06-02 10:00:00
Zentral_EintaegigeWf=ÿYÿN
wettfahrtbahnl=ÿ4.5ÿ6

[G 1]
Name=ORCint
Wertungsart=IMS
RelStartzeit=ÿ00:00:00ÿ00:00:00
freigabe=ÿYÿY
IMS-Handicap=ÿVariable CourseÿCircular-Random
IMS_Calculation_Method=ÿtime-on-distance performance-curveÿtime-on-time
IMS_Calculation_Method_OPTION=ÿPCS-Option: WindOfWinnerÿPCS-Option: VariableWinds
Scratch_Boat=ÿRealÿStandard
IMS_Spez_wind=ÿ10ÿ12
IMS_Spez_Course_Length=ÿ4.5ÿ6
IMS_Spez_schenkelanzahl=ÿ3ÿ3
IMS_Spez_schenkel_laenge=ÿþ1.5þ0.8þ1.2ÿþ1.5þ0.8þ1.2
IMS_Spez_schenkel_kursdir=ÿþ0þ90þ200ÿþ0þ90þ200
IMS_Spez_schenkel_winddir=ÿþ0þ0þ350ÿþ0þ0þ350

[G 2]
Name=Yardstick
Wertungsart=Yardstick
RelStartzeit=ÿ00:05:00ÿ00:05:00
freigabe=ÿYÿY

[G 3]
Name=ORC Club
Wertungsart=ORC
RelStartzeit=ÿ00:10:00ÿ00:10:00
freigabe=ÿYÿY
ORC-Handicap=ÿTriple NumberÿSingle Number
ORC_Berechnungsart=ÿtime-on-distanceÿtime-on-time

[M 1]
SegelNr=101
Nation=GER
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1
Imsbrief_Version=IMS1.1
Zielzeit=ÿ11:11:00ÿ2026-06-02 11:21:00
Imsbrief_gp=600
Imsbrief_HandicapVariable52=þ1200.00þ1040.00þ920.00þ840.00þ800.00þ768.00þ720.00
Imsbrief_HandicapVariable60=þ1110.00þ962.00þ851.00þ777.00þ740.00þ710.40þ666.00
Imsbrief_HandicapVariable75=þ1035.00þ897.00þ793.50þ724.50þ690.00þ662.40þ621.00
Imsbrief_HandicapVariable90=þ1020.00þ884.00þ782.00þ714.00þ680.00þ652.80þ612.00
Imsbrief_HandicapVariable110=þ1005.00þ871.00þ770.50þ703.50þ670.00þ643.20þ603.00
Imsbrief_HandicapVariable120=þ1035.00þ897.00þ793.50þ724.50þ690.00þ662.40þ621.00
Imsbrief_HandicapVariable135=þ1125.00þ975.00þ862.50þ787.50þ750.00þ720.00þ675.00
Imsbrief_HandicapVariable150=þ1275.00þ1105.00þ977.50þ892.50þ850.00þ816.00þ765.00
Imsbrief_HandicapVariableBeat=þ1650.00þ1430.00þ1265.00þ1155.00þ1100.00þ1056.00þ990.00
Imsbrief_HandicapVariableRun=þ1500.00þ1300.00þ1150.00þ1050.00þ1000.00þ960.00þ900.00
Imsbrief_HandicapCircularRandom=þ750.00þ650.00þ575.00þ525.00þ500.00þ480.00þ450.00
Imsbrief_AngleVariableUp=þ42þ42þ42þ42þ42þ42þ42
Imsbrief_AngleVariableDown=þ160þ160þ160þ160þ160þ160þ160

[M 2]
SegelNr=102
Nation=GER
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1
Imsbrief_Version=IMS1.1
Zielzeit=ÿ11:12:00ÿ2026-06-02 11:22:00
Imsbrief_gp=610
Imsbrief_HandicapVariable52=þ1212.00þ1050.40þ929.20þ848.40þ808.00þ775.68þ727.20
Imsbrief_HandicapVariable60=þ1121.10þ971.62þ859.51þ784.77þ747.40þ717.50þ672.66
Imsbrief_HandicapVariable75=þ1045.35þ905.97þ801.43þ731.75þ696.90þ669.02þ627.21
Imsbrief_HandicapVariable90=þ1030.20þ892.84þ789.82þ721.14þ686.80þ659.33þ618.12
Imsbrief_HandicapVariable110=þ1015.05þ879.71þ778.20þ710.53þ676.70þ649.63þ609.03
Imsbrief_HandicapVariable120=þ1045.35þ905.97þ801.43þ731.75þ696.90þ669.02þ627.21
Imsbrief_HandicapVariable135=þ1136.25þ984.75þ871.12þ795.38þ757.50þ727.20þ681.75
Imsbrief_HandicapVariable150=þ1287.75þ1116.05þ987.27þ901.42þ858.50þ824.16þ772.65
Imsbrief_HandicapVariableBeat=þ1666.50þ1444.30þ1277.65þ1166.55þ1111.00þ1066.56þ999.90
Imsbrief_HandicapVariableRun=þ1515.00þ1313.00þ1161.50þ1060.50þ1010.00þ969.60þ909.00
Imsbrief_HandicapCircularRandom=þ757.50þ656.50þ580.75þ530.25þ505.00þ484.80þ454.50
Imsbrief_AngleVariableUp=þ42þ42þ42þ42þ42þ42þ42
Imsbrief_AngleVariableDown=þ160þ160þ160þ160þ160þ160þ160

[M 3]
SegelNr=103
Nation=GER
ClassesAssignedToYacht=G 1;
ParticipationsOfYacht=ÿG 1
Imsbrief_Version=IMS1.1
Zielzeit=ÿ11:13:00ÿ2026-06-02 11:23:00
Imsbrief_gp=620
Imsbrief_HandicapVariable52=þ1224.00þ1060.80þ938.40þ856.80þ816.00þ783.36þ734.40
Imsbrief_HandicapVariable60=þ1132.20þ981.24þ868.02þ792.54þ754.80þ724.61þ679.32
Imsbrief_HandicapVariable75=þ1055.70þ914.94þ809.37þ738.99þ703.80þ675.65þ633.42
Imsbrief_HandicapVariable90=þ1040.40þ901.68þ797.64þ728.28þ693.60þ665.86þ624.24
Imsbrief_HandicapVariable110=þ1025.10þ888.42þ785.91þ717.57þ683.40þ656.06þ615.06
Imsbrief_HandicapVariable120=þ1055.70þ914.94þ809.37þ738.99þ703.80þ675.65þ633.42
Imsbrief_HandicapVariable135=þ1147.50þ994.50þ879.75þ803.25þ765.00þ734.40þ688.50
Imsbrief_HandicapVariable150=þ1300.50þ1127.10þ997.05þ910.35þ867.00þ832.32þ780.30
Imsbrief_HandicapVariableBeat=þ1683.00þ1458.60þ1290.30þ1178.10þ1122.00þ1077.12þ1009.80
Imsbrief_HandicapVariableRun=þ1530.00þ1326.00þ1173.00þ1071.00þ1020.00þ979.20þ918.00
Imsbrief_HandicapCircularRandom=þ765.00þ663.00þ586.50þ535.50þ510.00þ489.60þ459.00
Imsbrief_AngleVariableUp=þ42þ42þ42þ42þ42þ42þ42
Imsbrief_AngleVariableDown=þ160þ160þ160þ160þ160þ160þ160

[M 4]
SegelNr=204
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=ÿG 2
Yardstick=100
Zielzeit=ÿ11:30:00ÿ2026-06-02 11:30:00
Status=ÿÿ

[M 5]
SegelNr=205
ClassesAssignedToYacht=G 2;
ParticipationsOfYacht=ÿG 2
Yardstick=105
Zielzeit=ÿ11:31:00ÿ2026-06-02 11:31:00
Status=ÿÿDNF

[M 6]
SegelNr=306
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=ÿG 3
Imsbrief_Version=ORC1.1
Imsbrief_HandicapToTlow=0.9500
Imsbrief_HandicapToTmedium=1.0000
Imsbrief_HandicapToThigh=1.0500
Imsbrief_HandicapToDlow=700
Imsbrief_HandicapToDmedium=650
Imsbrief_HandicapToDhigh=600
Zielzeit=ÿ11:40:00ÿ2026-06-02 11:40:00

[M 7]
SegelNr=307
ClassesAssignedToYacht=G 3;
ParticipationsOfYacht=ÿG 3
Imsbrief_Version=ORC1.1
Imsbrief_HandicapToTlow=0.9600
Imsbrief_HandicapToTmedium=1.0100
Imsbrief_HandicapToThigh=1.0600
Imsbrief_HandicapToDlow=695
Imsbrief_HandicapToDmedium=645
Imsbrief_HandicapToDhigh=595
Zielzeit=ÿ11:41:00ÿ2026-06-02 11:41:00

[Counter]
Meldungen=7
Gruppen=3

[FormatConversions]
ClassAndParticipationAssignments=DONE
CertificatesIMSORCunificationV2=DONE
