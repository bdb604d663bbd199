// The rows are the file format: their order gives the key IDs that callers
// and stored list settings rely on, so rows are never reordered or removed.
#include "core/store/key_catalogue.h"

#include <array>

namespace trg::core {
namespace {

// Each row gives a key's name, its default value as text and its type. The key ID is the row's
// position plus one, so "regatta" is 1 and "yachtclub" is 2. GetKeyID, GetKeyIDIgnoringCase and
// KeyCatalogueRowOf all map between names and rows through this numbering. Defaults stay text
// whatever the type, as with "1.00" for the float key "Ranglistenpunkte". Because this is an
// aggregate of kKeyCatalogueSize elements, listing more rows than that does not compile.
constexpr std::array<KeyCatalogueRow, kKeyCatalogueSize> kRows = {{
    {u"regatta", u"", KEYTYP_type::_strkey},                                                   // 1
    {u"yachtclub", u"", KEYTYP_type::_strkey},                                                 // 2
    {u"ueberschrift", u"", KEYTYP_type::_strkey},                                              // 3
    {u"anzahl_wettfahrten", u"1", KEYTYP_type::_integerkey},                                   // 4
    {u"ausgesch_wf", u"", KEYTYP_type::_strkey},                                               // 5
    {u"wertungssystem", u"Low-Point", KEYTYP_type::_strkey},                                   // 6
    {u"DNFbetterDNS", u"N", KEYTYP_type::_strkey},                                             // 7
    {u"DNCA9", u"N", KEYTYP_type::_strkey},                                                    // 8
    {u"AssumeA9ifNotScored", u"N", KEYTYP_type::_strkey},                                      // 9
    {u"OldFiles", u"", KEYTYP_type::_strkey},                                                  // 10
    {u"dbland", u"", KEYTYP_type::_strkey},                                                    // 11
    {u"kategorie", u"Kat. C", KEYTYP_type::_strkey},                                           // 12
    {u"Ranglistenpunkte", u"1.00", KEYTYP_type::_floatkey},                                    // 13
    {u"WertungZLC_PointsDNF", u"5.00", KEYTYP_type::_floatkey},                                // 14
    {u"WertungZLC_PointsDSQ", u"3.00", KEYTYP_type::_floatkey},                                // 15
    {u"swissSailingRegattaID", u"", KEYTYP_type::_strkey},                                     // 16
    {u"DateFormat", u"dd.mm.yyyy", KEYTYP_type::_strkey},                                      // 17
    {u"HeaderBoatType", u"", KEYTYP_type::_strkey},                                            // 18
    {u"Klassenvereinigung", u"", KEYTYP_type::_strkey},                                        // 19
    {u"TalvoID", u"", KEYTYP_type::_strkey},                                                   // 20
    {u"TalvoUserName", u"", KEYTYP_type::_strkey},                                             // 21
    {u"TalvoPassword", u"", KEYTYP_type::_strkey},                                             // 22
    {u"TalvoAPI", u"", KEYTYP_type::_strkey},                                                  // 23
    {u"schiedsgericht", u"", KEYTYP_type::_strkey},                                            // 24
    {u"wettfahrtleiter", u"", KEYTYP_type::_strkey},                                           // 25
    {u"auswertung", u"", KEYTYP_type::_strkey},                                                // 26
    {u"organisation", u"", KEYTYP_type::_strkey},                                              // 27
    {u"wettfahrtname", u"", KEYTYP_type::_strkey},                                             // 28
    {u"wettfahrtgruppenkennzeichen", u"", KEYTYP_type::_strkey},                               // 29
    {u"wettfahrtstart", u"", KEYTYP_type::_strkey},                                            // 30
    {u"wettfahrtende", u"", KEYTYP_type::_strkey},                                             // 31
    {u"wettfahrterster", u"", KEYTYP_type::_strkey},                                           // 32
    {u"wettfahrtwindr", u"", KEYTYP_type::_strkey},                                            // 33
    {u"wettfahrtwinds", u"", KEYTYP_type::_strkey},                                            // 34
    {u"wettfahrtbahnl", u"", KEYTYP_type::_floatkey},                                          // 35
    {u"wettfahrtpunktefak", u"1.00", KEYTYP_type::_floatkey},                                  // 36
    {u"fixDNFpoints", u"", KEYTYP_type::_floatkey},                                            // 37
    {u"KanguruhStart", u"N", KEYTYP_type::_strkey},                                            // 38
    {u"wettfahrtwetter", u"", KEYTYP_type::_strkey},                                           // 39
    {u"Zentral_RaceDiscardable", u"Y", KEYTYP_type::_strkey},                                  // 40
    {u"Zentral_Jahrgang", u"Y", KEYTYP_type::_strkey},                                         // 41
    {u"Zentral_Vorschoter", u"Y", KEYTYP_type::_strkey},                                       // 42
    {u"Zentral_Gruppen", u"Y", KEYTYP_type::_strkey},                                          // 43
    {u"Zentral_TRGTyp", u"Mixed", KEYTYP_type::_strkey},                                       // 44
    {u"Zentral_IMSFunktionen", u"Y", KEYTYP_type::_strkey},                                    // 45
    {u"Zentral_ORCFunktionen", u"Y", KEYTYP_type::_strkey},                                    // 46
    {u"Zentral_YSZFunktionen", u"Y", KEYTYP_type::_strkey},                                    // 47
    {u"Zentral_TCFFunktionen", u"Y", KEYTYP_type::_strkey},                                    // 48
    {u"Zentral_CATFunktionen", u"N", KEYTYP_type::_strkey},                                    // 49
    {u"Zentral_DHFunktionen", u"N", KEYTYP_type::_strkey},                                     // 50
    {u"Zentral_TMFFunktionen", u"Y", KEYTYP_type::_strkey},                                    // 51
    {u"Zentral_IRCFunktionen", u"N", KEYTYP_type::_strkey},                                    // 52
    {u"Zentral_EintaegigeWf", u"Y", KEYTYP_type::_strkey},                                     // 53
    {u"keine teilnahmen Beschraenkung", u"N", KEYTYP_type::_strkey},                           // 54
    {u"Zentral_MySQLFunktionen", u"N", KEYTYP_type::_strkey},                                  // 55
    {u"Zentral_Tonnenwertung", u"N", KEYTYP_type::_strkey},                                    // 56
    {u"NumDiscards", u"0", KEYTYP_type::_integerkey},                                          // 57
    {u"DiscardsRacesRestrictions", u"", KEYTYP_type::_strkey},                                 // 58
    {u"UserModifiedDiscards", u"N", KEYTYP_type::_strkey},                                     // 59
    {u"Zentral_Mannschaften", u"N", KEYTYP_type::_strkey},                                     // 60
    {u"Zentral_MannschaftenYachtenProErgebnis", u"", KEYTYP_type::_integerkey},                // 61
    {u"memoTop", u"", KEYTYP_type::_strkey},                                                   // 62
    {u"memoBottom", u"", KEYTYP_type::_strkey},                                                // 63
    {u"DBvalues", u"", KEYTYP_type::_strkey},                                                  // 64
    {u"StammdatenDataGruppensegeln", u"", KEYTYP_type::_strkey},                               // 65
    {u"DiaDataSelectedClasses", u"", KEYTYP_type::_strkey},                                    // 66
    {u"DialogDataWerte", u"", KEYTYP_type::_strkey},                                           // 67
    {u"DiaDataRaceRealTimeSettings", u"", KEYTYP_type::_strkey},                               // 68
    {u"DiaDataYachtsDiologSettings", u"", KEYTYP_type::_strkey},                               // 69
    {u"fee_counter", u"0", KEYTYP_type::_integerkey},                                          // 70
    {u"fee_group", u"", KEYTYP_type::_strkey},                                                 // 71
    {u"fee_category", u"", KEYTYP_type::_strkey},                                              // 72
    {u"fee_race", u"", KEYTYP_type::_strkey},                                                  // 73
    {u"fee_lengthfrom", u"", KEYTYP_type::_floatkey},                                          // 74
    {u"fee_lengthto", u"", KEYTYP_type::_floatkey},                                            // 75
    {u"fee_amount", u"0.00", KEYTYP_type::_floatkey},                                          // 76
    {u"fee_additionalcharge", u"0.00", KEYTYP_type::_floatkey},                                // 77
    {u"SegelNr", u"", KEYTYP_type::_strkey},                                                   // 78
    {u"StartNr", u"", KEYTYP_type::_integerkey},                                               // 79
    {u"Nation", u"", KEYTYP_type::_strkey},                                                    // 80
    {u"Nat+Segelnr", u"", KEYTYP_type::_strkey},                                               // 81
    {u"Eigner", u"", KEYTYP_type::_strkey},                                                    // 82
    {u"Steuermann", u"", KEYTYP_type::_strkey},                                                // 83
    {u"SteuermannJG", u"", KEYTYP_type::_strkey},                                              // 84
    {u"CrewAkreditierungen", u"", KEYTYP_type::_strkey},                                       // 85
    {u"CrewAkreditierungenISAF", u"", KEYTYP_type::_strkey},                                   // 86
    {u"Vorschoter", u"", KEYTYP_type::_strkey},                                                // 87
    {u"VorschoterClubKz", u"", KEYTYP_type::_strkey},                                          // 88
    {u"VorschoterClub", u"", KEYTYP_type::_strkey},                                            // 89
    {u"VorschoterJG", u"", KEYTYP_type::_strkey},                                              // 90
    {u"Strasse", u"", KEYTYP_type::_strkey},                                                   // 91
    {u"PLZ", u"", KEYTYP_type::_strkey},                                                       // 92
    {u"Ort", u"", KEYTYP_type::_strkey},                                                       // 93
    {u"Land", u"", KEYTYP_type::_strkey},                                                      // 94
    {u"Herkunft", u"", KEYTYP_type::_strkey},                                                  // 95
    {u"Telefon", u"", KEYTYP_type::_strkey},                                                   // 96
    {u"Mobiltelefon", u"", KEYTYP_type::_strkey},                                              // 97
    {u"Fax", u"", KEYTYP_type::_strkey},                                                       // 98
    {u"Email", u"", KEYTYP_type::_strkey},                                                     // 99
    {u"ZuordnungAdresse", u"0", KEYTYP_type::_integerkey},                                     // 100
    {u"Bootsklasse", u"", KEYTYP_type::_strkey},                                               // 101
    {u"RegistrationID", u"", KEYTYP_type::_strkey},                                            // 102
    {u"Bootslaenge", u"", KEYTYP_type::_floatkey},                                             // 103
    {u"Bootsname", u"", KEYTYP_type::_strkey},                                                 // 104
    {u"Bootsfarbe", u"", KEYTYP_type::_strkey},                                                // 105
    {u"Ukw", u"", KEYTYP_type::_strkey},                                                       // 106
    {u"AmtKennz", u"", KEYTYP_type::_strkey},                                                  // 107
    {u"MaritimeMobileServiceId", u"", KEYTYP_type::_strkey},                                   // 108
    {u"ClubKz", u"", KEYTYP_type::_strkey},                                                    // 109
    {u"Club", u"", KEYTYP_type::_strkey},                                                      // 110
    {u"ClubLangname", u"", KEYTYP_type::_strkey},                                              // 111
    {u"Meldedatum", u"", KEYTYP_type::_strkey},                                                // 112
    {u"Meldung_AmountPaid", u"0.00", KEYTYP_type::_floatkey},                                  // 113
    {u"Meldung_AdditionalCharge", u"N", KEYTYP_type::_strkey},                                 // 114
    {u"Meldung_FeeCategory", u"", KEYTYP_type::_strkey},                                       // 115
    {u"Meldung_PickedUpInstructions", u"N", KEYTYP_type::_strkey},                             // 116
    {u"Notiz", u"", KEYTYP_type::_strkey},                                                     // 117
    {u"YachtImportFromSwissSailingRegattaID", u"", KEYTYP_type::_strkey},                      // 118
    {u"SwissSailingMitgliedsID", u"", KEYTYP_type::_strkey},                                   // 119
    {u"Wertungsgruppen", u"", KEYTYP_type::_strkey},                                           // 120
    {u"ClassesAssignedToYacht", u"", KEYTYP_type::_strkey},                                    // 121
    {u"Teilnahme", u"Y", KEYTYP_type::_strkey},                                                // 122
    {u"ParticipationsOfYacht", u"", KEYTYP_type::_strkey},                                     // 123
    {u"MitSpi", u"Y", KEYTYP_type::_strkey},                                                   // 124
    {u"Yardstick", u"", KEYTYP_type::_integerkey},                                             // 125
    {u"TCFScoringFactor", u"", KEYTYP_type::_floatkey},                                        // 126
    {u"Catstick", u"", KEYTYP_type::_floatkey},                                                // 127
    {u"CatstickSpi", u"", KEYTYP_type::_floatkey},                                             // 128
    {u"CatstickPersAnz", u"0", KEYTYP_type::_integerkey},                                      // 129
    {u"Tmf", u"", KEYTYP_type::_floatkey},                                                     // 130
    {u"Dansk-TOD", u"", KEYTYP_type::_floatkey},                                               // 131
    {u"Dansk-TOT", u"", KEYTYP_type::_floatkey},                                               // 132
    {u"Imsbrief_Version", u"", KEYTYP_type::_strkey},                                          // 133
    {u"Imsbrief_nat", u"", KEYTYP_type::_strkey},                                              // 134
    {u"Imsbrief_certnr", u"", KEYTYP_type::_strkey},                                           // 135
    {u"Imsbrief_fileID", u"", KEYTYP_type::_strkey},                                           // 136
    {u"Imsbrief_baujahr", u"", KEYTYP_type::_strkey},                                          // 137
    {u"Imsbrief_YachtTyp", u"", KEYTYP_type::_strkey},                                         // 138
    {u"Imsbrief_crwgt", u"", KEYTYP_type::_floatkey},                                          // 139
    {u"Imsbrief_da", u"", KEYTYP_type::_floatkey},                                             // 140
    {u"Imsbrief_gp", u"", KEYTYP_type::_floatkey},                                             // 141
    {u"Imsbrief_ilcga", u"", KEYTYP_type::_floatkey},                                          // 142
    {u"Imsbrief_pltO", u"", KEYTYP_type::_floatkey},                                           // 143
    {u"Imsbrief_pldO", u"", KEYTYP_type::_floatkey},                                           // 144
    {u"Imsbrief_pltI", u"", KEYTYP_type::_floatkey},                                           // 145
    {u"Imsbrief_pldI", u"", KEYTYP_type::_floatkey},                                           // 146
    {u"Imsbrief_plt2h", u"", KEYTYP_type::_floatkey},                                          // 147
    {u"Imsbrief_pld2h", u"", KEYTYP_type::_floatkey},                                          // 148
    {u"Imsbrief_TriNumOff", u"", KEYTYP_type::_floatkey},                                      // 149
    {u"Imsbrief_TriNumIn", u"", KEYTYP_type::_floatkey},                                       // 150
    {u"Imsbrief_DHToD", u"", KEYTYP_type::_floatkey},                                          // 151
    {u"Imsbrief_DHToT", u"", KEYTYP_type::_floatkey},                                          // 152
    {u"Imsbrief_HandicapWindwardLeeward", u"", KEYTYP_type::_floatkey},                        // 153
    {u"Imsbrief_HandicapOceanCourse", u"", KEYTYP_type::_floatkey},                            // 154
    {u"Imsbrief_HandicapOlympic", u"", KEYTYP_type::_floatkey},                                // 155
    {u"Imsbrief_HandicapCircularRandom", u"", KEYTYP_type::_floatkey},                         // 156
    {u"Imsbrief_HandicapVariableBeat", u"", KEYTYP_type::_floatkey},                           // 157
    {u"Imsbrief_HandicapVariable52", u"", KEYTYP_type::_floatkey},                             // 158
    {u"Imsbrief_HandicapVariable60", u"", KEYTYP_type::_floatkey},                             // 159
    {u"Imsbrief_HandicapVariable75", u"", KEYTYP_type::_floatkey},                             // 160
    {u"Imsbrief_HandicapVariable90", u"", KEYTYP_type::_floatkey},                             // 161
    {u"Imsbrief_HandicapVariable110", u"", KEYTYP_type::_floatkey},                            // 162
    {u"Imsbrief_HandicapVariable120", u"", KEYTYP_type::_floatkey},                            // 163
    {u"Imsbrief_HandicapVariable135", u"", KEYTYP_type::_floatkey},                            // 164
    {u"Imsbrief_HandicapVariable150", u"", KEYTYP_type::_floatkey},                            // 165
    {u"Imsbrief_HandicapVariableRun", u"", KEYTYP_type::_floatkey},                            // 166
    {u"Imsbrief_AngleVariableUp", u"", KEYTYP_type::_floatkey},                                // 167
    {u"Imsbrief_AngleVariableDown", u"", KEYTYP_type::_floatkey},                              // 168
    {u"Imsbrief_datum", u"", KEYTYP_type::_strkey},                                            // 169
    {u"Imsbrief_tmf", u"", KEYTYP_type::_floatkey},                                            // 170
    {u"Imsbrief_tmfoff", u"", KEYTYP_type::_floatkey},                                         // 171
    {u"Imsbrief_HandicapNonSpi", u"", KEYTYP_type::_floatkey},                                 // 172
    {u"Imsbrief_osn", u"", KEYTYP_type::_floatkey},                                            // 173
    {u"Imsbrief_referenceNo", u"", KEYTYP_type::_strkey},                                      // 174
    {u"IRCbrief_BoatName", u"", KEYTYP_type::_strkey},                                         // 175
    {u"IRCbrief_SailNo", u"", KEYTYP_type::_strkey},                                           // 176
    {u"IRCbrief_CertNo", u"", KEYTYP_type::_strkey},                                           // 177
    {u"IRCbrief_ValidDate", u"", KEYTYP_type::_strkey},                                        // 178
    {u"IRCbrief_CertYear", u"", KEYTYP_type::_strkey},                                         // 179
    {u"IRCbrief_TCC", u"", KEYTYP_type::_floatkey},                                            // 180
    {u"IRCbrief_E", u"", KEYTYP_type::_strkey},                                                // 181
    {u"IRCbrief_Short_Handed", u"", KEYTYP_type::_floatkey},                                   // 182
    {u"IRCbrief_TCCNonspi", u"", KEYTYP_type::_floatkey},                                      // 183
    {u"IRCbrief_Crew", u"", KEYTYP_type::_strkey},                                             // 184
    {u"IRCbrief_HullFactor", u"", KEYTYP_type::_strkey},                                       // 185
    {u"IRCbrief_DLR", u"", KEYTYP_type::_strkey},                                              // 186
    {u"IRCbrief_LOA", u"", KEYTYP_type::_strkey},                                              // 187
    {u"IRCbrief_Beam", u"", KEYTYP_type::_strkey},                                             // 188
    {u"IRCbrief_Draft", u"", KEYTYP_type::_strkey},                                            // 189
    {u"IRCbrief_Headsails", u"", KEYTYP_type::_strkey},                                        // 190
    {u"IRCbrief_SeriesDate", u"", KEYTYP_type::_strkey},                                       // 191
    {u"IRCbrief_AgeDate", u"", KEYTYP_type::_strkey},                                          // 192
    {u"IRCbrief_Racingarea", u"", KEYTYP_type::_strkey},                                       // 193
    {u"IRCbrief_SSSBaseValue", u"", KEYTYP_type::_strkey},                                     // 194
    {u"IRCbrief_STIX", u"", KEYTYP_type::_strkey},                                             // 195
    {u"IRCbrief_AVS", u"", KEYTYP_type::_strkey},                                              // 196
    {u"IRCbrief_Category", u"", KEYTYP_type::_strkey},                                         // 197
    {u"Qualiplatz", u"", KEYTYP_type::_integerkey},                                            // 198
    {u"Gruppensegeln", u"", KEYTYP_type::_strkey},                                             // 199
    {u"Mannschaftskennung", u"", KEYTYP_type::_strkey},                                        // 200
    {u"DBindex", u"", KEYTYP_type::_strkey},                                                   // 201
    {u"DBMeldung", u"", KEYTYP_type::_strkey},                                                 // 202
    {u"Zielzeit", u"", KEYTYP_type::_strkey},                                                  // 203
    {u"Status", u"", KEYTYP_type::_strkey},                                                    // 204
    {u"SCP-Count", u"0", KEYTYP_type::_integerkey},                                            // 205
    {u"SCP-PlacesPercentage", u"", KEYTYP_type::_floatkey},                                    // 206
    {u"ZFP-Count", u"0", KEYTYP_type::_integerkey},                                            // 207
    {u"ZFP-PlacesPercentage", u"", KEYTYP_type::_floatkey},                                    // 208
    {u"RDG-Type", u"", KEYTYP_type::_strkey},                                                  // 209
    {u"RDGc-Points", u"", KEYTYP_type::_floatkey},                                             // 210
    {u"DPI-Points", u"", KEYTYP_type::_floatkey},                                              // 211
    {u"Zielplatz", u"", KEYTYP_type::_integerkey},                                             // 212
    {u"StreichenErlaubt", u"Y", KEYTYP_type::_strkey},                                         // 213
    {u"Zeitkorr", u"", KEYTYP_type::_floatkey},                                                // 214
    {u"TonnenBisZumZiel", u"0", KEYTYP_type::_integerkey},                                     // 215
    {u"Name", u"", KEYTYP_type::_strkey},                                                      // 216
    {u"Wertungsart", u"", KEYTYP_type::_strkey},                                               // 217
    {u"includes", u"", KEYTYP_type::_strkey},                                                  // 218
    {u"grenzeHi", u"", KEYTYP_type::_floatkey},                                                // 219
    {u"grenzeLo", u"", KEYTYP_type::_floatkey},                                                // 220
    {u"freigabe", u"Y", KEYTYP_type::_strkey},                                                 // 221
    {u"RelStartzeit", u"", KEYTYP_type::_integerkey},                                          // 222
    {u"GruppenPlatzOffset", u"0", KEYTYP_type::_integerkey},                                   // 223
    {u"GruppenRanglistenpkte", u"1.0", KEYTYP_type::_floatkey},                                // 224
    {u"GruppenSortierkriterium", u"", KEYTYP_type::_strkey},                                   // 225
    {u"ClassWettfahrtstart", u"", KEYTYP_type::_strkey},                                       // 226
    {u"ClassWettfahrtende", u"", KEYTYP_type::_strkey},                                        // 227
    {u"ClassWettfahrterster", u"", KEYTYP_type::_strkey},                                      // 228
    {u"ClassWettfahrtwindr", u"", KEYTYP_type::_strkey},                                       // 229
    {u"ClassWettfahrtwinds", u"", KEYTYP_type::_strkey},                                       // 230
    {u"ClassWettfahrtbahnl", u"", KEYTYP_type::_floatkey},                                     // 231
    {u"ClassWettfahrtwetter", u"", KEYTYP_type::_strkey},                                      // 232
    {u"YS_Spez_Berechnungsart", u"time-on-time", KEYTYP_type::_strkey},                        // 233
    {u"YS_Spez_Course_Length", u"", KEYTYP_type::_floatkey},                                   // 234
    {u"YS_Seemeilenzeitfaktor", u"", KEYTYP_type::_floatkey},                                  // 235
    {u"DH-Berechnungsart", u"time-on-distance", KEYTYP_type::_strkey},                         // 236
    {u"DH_Course_Length", u"", KEYTYP_type::_floatkey},                                        // 237
    {u"Catstick-Berechnung", u"", KEYTYP_type::_strkey},                                       // 238
    {u"IRC-Berechnungsart", u"normal", KEYTYP_type::_strkey},                                  // 239
    {u"ORC_Handicap", u"Single Number Offshore", KEYTYP_type::_strkey},                        // 240
    {u"ORC_Calculation_Method", u"time-on-time", KEYTYP_type::_strkey},                        // 241
    {u"ORC-TriNum-Wind", u"lo", KEYTYP_type::_strkey},                                         // 242
    {u"ORC_Course_Length", u"", KEYTYP_type::_floatkey},                                       // 243
    {u"IMS-Handicap", u"Variable Course", KEYTYP_type::_strkey},                               // 244
    {u"IMS_Calculation_Method", u"time-on-distance performance-curve", KEYTYP_type::_strkey},  // 245
    {u"IMS_Calculation_Method_OPTION", u"PCS-Option: WindOfWinner", KEYTYP_type::_strkey},     // 246
    {u"IMS-TriNum-Wind", u"lo", KEYTYP_type::_strkey},                                         // 247
    {u"IMS_Spez_wind", u"", KEYTYP_type::_integerkey},                                         // 248
    {u"Scratch_Boat", u"Real", KEYTYP_type::_strkey},                                          // 249
    {u"IMS_Spez_Course_Length", u"", KEYTYP_type::_floatkey},                                  // 250
    {u"IMS_Spez_schenkel_laenge", u"", KEYTYP_type::_floatkey},                                // 251
    {u"IMS_Spez_schenkelanzahl", u"", KEYTYP_type::_integerkey},                               // 252
    {u"IMS_Spez_schenkel_kursdir", u"", KEYTYP_type::_floatkey},                               // 253
    {u"IMS_Spez_schenkel_winddir", u"", KEYTYP_type::_floatkey},                               // 254
    {u"IMS_Spez_schenkel_stromdir", u"", KEYTYP_type::_floatkey},                              // 255
    {u"IMS_Spez_schenkel_stromges", u"", KEYTYP_type::_floatkey},                              // 256
    {u"IMS_Spez_gpsbreite", u"", KEYTYP_type::_strkey},                                        // 257
    {u"IMS_Spez_gpslaenge", u"", KEYTYP_type::_strkey},                                        // 258
    {u"PickUp_Spez_GroupsToPick", u"", KEYTYP_type::_strkey},                                  // 259
    {u"DBGruppe", u"", KEYTYP_type::_strkey},                                                  // 260
    {u"UnAssignedRaceData", u"", KEYTYP_type::_strkey},                                        // 261
    {u"UnAssignedRaceDataRank", u"", KEYTYP_type::_strkey},                                    // 262
    {u"Imsbrief_CDL", u"", KEYTYP_type::_floatkey},                                            // 263
    {u"Verband", u"", KEYTYP_type::_strkey},                                                   // 264
    {u"OeSVSettings", u"", KEYTYP_type::_strkey},                                              // 265
    {u"OeSV_Account", u"", KEYTYP_type::_strkey},                                              // 266
    {u"OeSV_PW", u"", KEYTYP_type::_strkey},                                                   // 267
    {u"Zentral_Verbandsclub", u"", KEYTYP_type::_strkey},                                      // 268
    {u"Zentral_VerbandID", u"", KEYTYP_type::_strkey},                                         // 269
    {u"BAZ_Spez_Berechnungsart", u"time-on-time", KEYTYP_type::_strkey},                       // 270
    {u"Zentral_BAZFunktionen", u"N", KEYTYP_type::_strkey},                                    // 271
    {u"B.A.Z.", u"", KEYTYP_type::_floatkey},                                                  // 272
    {u"GNSTOD", u"", KEYTYP_type::_floatkey},                                                  // 273
    {u"GNSTOT", u"", KEYTYP_type::_floatkey},                                                  // 274
    {u"GDHTOD", u"", KEYTYP_type::_floatkey},                                                  // 275
    {u"GDHTOT", u"", KEYTYP_type::_floatkey},                                                  // 276
    {u"WertungORC", u"N", KEYTYP_type::_strkey},                                               // 277
    {u"WertungIMS", u"N", KEYTYP_type::_strkey},                                               // 278
    {u"ORCKurve", u"", KEYTYP_type::_strkey},                                                  // 279
    {u"Regelwerk", u"", KEYTYP_type::_strkey},                                                 // 280
    // (i, 0): the number of completed races from which discard definition i
    // ("NumDiscards" (i, 0)) applies. Readers of the file that do not know
    // it score every discard from the first race, as the default does.
    {u"DiscardsFromRaces", u"1", KEYTYP_type::_integerkey},  // 281
    // The protest desk; readers of the file that do not know these keys
    // ignore them. "Protestfrist" (0, 0): minutes after a group's last
    // finisher; "ProtestfristZeit" (r, 0): a clock time that replaces it
    // for race r.
    {u"Protestfrist", u"60", KEYTYP_type::_integerkey},  // 282
    {u"ProtestfristZeit", u"", KEYTYP_type::_strkey},    // 283
    // Group (r, 0): "Y" once the race office has marked race r final.
    {u"WettfahrtEndgueltig", u"N", KEYTYP_type::_strkey},  // 284
    // Section "Jury": "JuryAnzahl" (0, 0) the number of decisions, the others
    // decision n at (n, 0): hearing number, race, entry ID, the result before
    // and as decided, and when it was applied ("yyyy-mm-dd hh:mm:ss").
    {u"JuryAnzahl", u"0", KEYTYP_type::_integerkey},     // 285
    {u"JuryVerhandlung", u"", KEYTYP_type::_strkey},     // 286
    {u"JuryWettfahrt", u"0", KEYTYP_type::_integerkey},  // 287
    {u"JuryMeldung", u"", KEYTYP_type::_strkey},         // 288
    {u"JuryVorher", u"", KEYTYP_type::_strkey},          // 289
    {u"JuryEntscheidung", u"", KEYTYP_type::_strkey},    // 290
    {u"JuryZeitpunkt", u"", KEYTYP_type::_strkey},       // 291
}};

}  // namespace

// Hands out a read-only view of the static table, so it stays valid for the whole run. Element i
// is the row of key ID i + 1, and the span can be passed to DoublyDefinedKeyNames to check the
// catalogue itself.
std::span<const KeyCatalogueRow> KeyCatalogue() { return kRows; }

// Returns the 1-based key ID of an exact, case-sensitive name match, or 0 when no row carries that
// name. 0 can never be a real ID, because the table stores row index plus one. That lets 0 mean
// both "empty slot" and "unknown key". A name in other casing gets 0 here and needs
// GetKeyIDIgnoringCase.
int GetKeyID(QStringView key) {
  // Looked up on every key access: a plain open-addressing table keyed by a
  // cheap hash of the name, checked by an exact comparison.
  constexpr std::size_t kSlots = 1024;
  // Seeds the hash with the name's length, then folds in each UTF-16 code unit as hash * 31 +
  // unit; unsigned wrap-around on long names is well defined. For "PLZ" (80, 76, 90): 3*31+80 =
  // 173, 173*31+76 = 5439, 5439*31+90 = 168699, and 168699 & 1023 = 763, so its probe starts at
  // slot 763. Building and lookup must use this one function, or names land in slots the lookup
  // never visits.
  const auto hashOf = [](QStringView name) {
    // An empty name never enters the loop, so it hashes to slot 0.
    std::size_t hash = name.size();
    for (const QChar ch : name) {
      // The raw code unit is hashed, so "PLZ" and "plz" start in different slots, which is why a
      // case-insensitive lookup cannot use this table and scans instead.
      hash = hash * 31 + ch.unicode();
    }
    // Masking keeps the low ten bits, which equals hash modulo kSlots only because kSlots is a
    // power of two. The same mask wraps each probe step from kSlots - 1 back to 0, so kSlots must
    // stay a power of two for every slot to be reachable.
    return hash & (kSlots - 1);
  };
  // Built once, on the first call, as a function-local static whose initialisation C++ runs only
  // once even when threads race into it. Rows go in by linear probing in table order, and no slot
  // is ever cleared afterwards. So every name's slot lies on the probe path from its hash before
  // any empty slot, which the lookup loop relies on. There must stay more slots than rows, because
  // with all 1024 filled the insertion and the lookup of an unknown name would never end.
  static const std::array<int, kSlots> slots = [&] {
    // Value-initialised, so every slot starts at 0, the empty mark.
    std::array<int, kSlots> table{};
    // Row order decides which of two colliding rows takes the earlier slot.
    for (std::size_t i = 0; i < kRows.size(); ++i) {
      std::size_t slot = hashOf(kRows[i].name);
      // On a collision the row moves to the next free slot, wrapping from 1023 to 0. Two rows with
      // exactly the same name share a probe path, and the earlier row always takes the earlier
      // slot on it, so GetKeyID returns the lower ID.
      while (table[slot] != 0) {
        slot = (slot + 1) & (kSlots - 1);
      }
      // Stores i + 1 rather than i so that row 0 ("regatta", ID 1) is not mistaken for an empty
      // slot; the lookup subtracts the one again before indexing kRows.
      table[slot] = static_cast<int>(i) + 1;
    }
    return table;
  }();
  // Probes forward from the key's hash slot, one slot at a time with the same wrap. The loop has
  // no exit condition of its own. It ends only at a slot holding 0, meaning the name is not in the
  // catalogue, or at a row whose name equals the key exactly. For "PLZ" the probe starts at 763
  // and returns 92 at once unless an earlier row already took that slot.
  for (std::size_t slot = hashOf(key);; slot = (slot + 1) & (kSlots - 1)) {
    const int id = slots[slot];
    // Comparing the full name separates different names that ended up on the same probe path; a
    // slot holding another name just moves the probe on. id - 1 is always a valid index here,
    // because every non-zero entry was stored as a row index plus one.
    if (id == 0 || kRows[static_cast<std::size_t>(id) - 1].name == key) {
      return id;
    }
  }
}

// Tries the exact lookup first, so a name spelled as in the table costs only hash probes. Only a
// miss falls back to scanning every row with a case-insensitive comparison. For example, "plz"
// misses the table and is then found by the scan as "PLZ", ID 92. When rows differ only in case,
// an exact spelling returns its own row, and any other spelling returns the lowest-numbered
// matching row.
int GetKeyIDIgnoringCase(QStringView key) {
  // An exact match wins even when an earlier row differs from the key only in case.
  if (const int exact = GetKeyID(key); exact != 0) {
    return exact;
  }
  // The scan runs in ID order and returns at the first hit, so an unknown name costs one
  // comparison per row on top of the failed probe.
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (kRows[i].name.compare(key, Qt::CaseInsensitive) == 0) {
      return static_cast<int>(i) + 1;
    }
  }
  // 0 marks a name unknown in any casing, the same convention as GetKeyID.
  return 0;
}

// Maps a 1-based key ID back to its row by subtracting one. std::array::at checks the index. An ID
// of 0, the "unknown" result of the lookups, becomes -1 and, converted to size_t, a huge index, so
// it throws std::out_of_range, as does any ID above the row count. A looked-up ID has to be tested
// for 0 before it is passed here.
const KeyCatalogueRow& KeyCatalogueRowOf(int keyId) { return kRows.at(static_cast<std::size_t>(keyId - 1)); }

// Compares every pair of rows once, case-insensitively, and reports the later row of each matching
// pair by its name in upper case. An empty list means no two names collide. Since it counts pairs,
// "Foo", "foo" and "FOO" form (0,1), (0,2) and (1,2), giving "FOO" three times. Such collisions
// matter because any spelling that matches none of them exactly makes GetKeyIDIgnoringCase return
// only the first. The work grows with the square of the row count.
QStringList DoublyDefinedKeyNames(std::span<const KeyCatalogueRow> rows) {
  QStringList doubled;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // j starts past i, so each pair is compared once and no row is compared with itself.
    for (std::size_t j = i + 1; j < rows.size(); ++j) {
      if (rows[i].name.compare(rows[j].name, Qt::CaseInsensitive) == 0) {
        // toString copies the view into an owned QString before upper-casing, so the list keeps no
        // reference into the span's storage.
        doubled.append(rows[j].name.toString().toUpper());
      }
    }
  }
  // The same name can appear several times, as in the three-spelling case.
  return doubled;
}

// Tells whether the value stored under a key at indexes (idx1, idx2) counts as secret. Keys are
// matched by name without regard to case, not by ID, so these spellings must track the catalogue
// rows. ("oesv_pw", 5, 3) is secret, and so is ("TalvoUserName", 2, 0). ("TalvoUserName", 1, 0)
// and ("TalvoUserName", 2, 1) are not. Every other key gives false.
bool IsSecretValue(QStringView key, int idx1, int idx2) {
  if (key.compare(u"OeSV_PW", Qt::CaseInsensitive) == 0) {
    // Indexes are not checked here, so every cell stored under this key is secret.
    return true;
  }
  // Both indexes must match exactly, so only the single cell (2, 0) of this key qualifies.
  return key.compare(u"TalvoUserName", Qt::CaseInsensitive) == 0 && idx1 == 2 && idx2 == 0;
}

}  // namespace trg::core
