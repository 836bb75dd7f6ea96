// SPDX-License-Identifier: MIT
#include "calculator/places.h"

#include "calculator/french_order.h"
#include "calculator/world_places.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

// Coordinates of the town centres to 0.0001°, rounded from the GeoNames gazetteer (CC BY 4.0);
// Privas, Foix, Mende and Nouakchott, which it lacks, from their published coordinates.
constexpr auto places = std::to_array<Place>({
    // The prefectures of metropolitan France
    { u"Bourg-en-Bresse", 46.2057, 5.2258, "Europe/Paris" },
    { u"Laon", 49.5631, 3.6271, "Europe/Paris" },
    { u"Moulins", 46.5646, 3.3324, "Europe/Paris" },
    { u"Digne-les-Bains", 44.0925, 6.2320, "Europe/Paris" },
    { u"Gap", 44.5586, 6.0787, "Europe/Paris" },
    { u"Nice", 43.7031, 7.2661, "Europe/Paris" },
    { u"Privas", 44.7358, 4.6000, "Europe/Paris" },
    { u"Charleville-Mézières", 49.7685, 4.7249, "Europe/Paris" },
    { u"Foix", 42.9664, 1.6078, "Europe/Paris" },
    { u"Troyes", 48.3007, 4.0852, "Europe/Paris" },
    { u"Carcassonne", 43.2165, 2.3486, "Europe/Paris" },
    { u"Rodez", 44.3526, 2.5734, "Europe/Paris" },
    { u"Marseille", 43.2970, 5.3811, "Europe/Paris" },
    { u"Caen", 49.1859, -0.3591, "Europe/Paris" },
    { u"Aurillac", 44.9254, 2.4398, "Europe/Paris" },
    { u"Angoulême", 45.6500, 0.1535, "Europe/Paris" },
    { u"La Rochelle", 46.1631, -1.1522, "Europe/Paris" },
    { u"Bourges", 47.0833, 2.4000, "Europe/Paris" },
    { u"Tulle", 45.2658, 1.7723, "Europe/Paris" },
    { u"Ajaccio", 41.9189, 8.7381, "Europe/Paris" },
    { u"Bastia", 42.7028, 9.4500, "Europe/Paris" },
    { u"Dijon", 47.3167, 5.0167, "Europe/Paris" },
    { u"Saint-Brieuc", 48.5151, -2.7684, "Europe/Paris" },
    { u"Guéret", 46.1718, 1.8717, "Europe/Paris" },
    { u"Périgueux", 45.1869, 0.7144, "Europe/Paris" },
    { u"Besançon", 47.2488, 6.0182, "Europe/Paris" },
    { u"Valence", 44.9256, 4.9096, "Europe/Paris" },
    { u"Évreux", 49.0241, 1.1508, "Europe/Paris" },
    { u"Chartres", 48.4468, 1.4892, "Europe/Paris" },
    { u"Quimper", 47.9960, -4.0979, "Europe/Paris" },
    { u"Nîmes", 43.8366, 4.3579, "Europe/Paris" },
    { u"Toulouse", 43.6043, 1.4437, "Europe/Paris" },
    { u"Auch", 43.6456, 0.5886, "Europe/Paris" },
    { u"Bordeaux", 44.8404, -0.5805, "Europe/Paris" },
    { u"Montpellier", 43.6109, 3.8763, "Europe/Paris" },
    { u"Rennes", 48.1120, -1.6743, "Europe/Paris" },
    { u"Châteauroux", 46.8125, 1.6936, "Europe/Paris" },
    { u"Tours", 47.3948, 0.7040, "Europe/Paris" },
    { u"Grenoble", 45.1787, 5.7148, "Europe/Paris" },
    { u"Lons-le-Saunier", 46.6754, 5.5557, "Europe/Paris" },
    { u"Mont-de-Marsan", 43.8902, -0.4971, "Europe/Paris" },
    { u"Blois", 47.5943, 1.3291, "Europe/Paris" },
    { u"Saint-Étienne", 45.4339, 4.3900, "Europe/Paris" },
    { u"Le Puy-en-Velay", 45.0437, 3.8852, "Europe/Paris" },
    { u"Nantes", 47.2172, -1.5534, "Europe/Paris" },
    { u"Orléans", 47.9029, 1.9039, "Europe/Paris" },
    { u"Cahors", 44.4491, 1.4366, "Europe/Paris" },
    { u"Agen", 44.2020, 0.6206, "Europe/Paris" },
    { u"Mende", 44.5194, 3.5014, "Europe/Paris" },
    { u"Angers", 47.4716, -0.5520, "Europe/Paris" },
    { u"Saint-Lô", 49.1162, -1.0903, "Europe/Paris" },
    { u"Châlons-en-Champagne", 48.9539, 4.3672, "Europe/Paris" },
    { u"Chaumont", 48.1112, 5.1413, "Europe/Paris" },
    { u"Laval (Mayenne)", 48.0725, -0.7702, "Europe/Paris" },
    { u"Nancy", 48.6844, 6.1850, "Europe/Paris" },
    { u"Bar-le-Duc", 48.7728, 5.1611, "Europe/Paris" },
    { u"Vannes", 47.6569, -2.7620, "Europe/Paris" },
    { u"Metz", 49.1191, 6.1727, "Europe/Paris" },
    { u"Nevers", 46.9896, 3.1590, "Europe/Paris" },
    { u"Lille", 50.6330, 3.0586, "Europe/Paris" },
    { u"Beauvais", 49.4333, 2.0833, "Europe/Paris" },
    { u"Alençon", 48.4348, 0.0931, "Europe/Paris" },
    { u"Arras", 50.2930, 2.7819, "Europe/Paris" },
    { u"Clermont-Ferrand", 45.7797, 3.0868, "Europe/Paris" },
    { u"Pau", 43.3112, -0.3558, "Europe/Paris" },
    { u"Tarbes", 43.2341, 0.0714, "Europe/Paris" },
    { u"Perpignan", 42.6976, 2.8954, "Europe/Paris" },
    { u"Strasbourg", 48.5839, 7.7455, "Europe/Paris" },
    { u"Colmar", 48.0808, 7.3558, "Europe/Paris" },
    { u"Lyon", 45.7485, 4.8467, "Europe/Paris" },
    { u"Vesoul", 47.6260, 6.1425, "Europe/Paris" },
    { u"Mâcon", 46.3141, 4.8282, "Europe/Paris" },
    { u"Le Mans", 48.0021, 0.2025, "Europe/Paris" },
    { u"Chambéry", 45.5663, 5.9208, "Europe/Paris" },
    { u"Annecy", 45.9088, 6.1257, "Europe/Paris" },
    { u"Paris", 48.8534, 2.3488, "Europe/Paris" },
    { u"Rouen", 49.4431, 1.0993, "Europe/Paris" },
    { u"Melun", 48.5457, 2.6536, "Europe/Paris" },
    { u"Versailles", 48.8036, 2.1342, "Europe/Paris" },
    { u"Niort", 46.3231, -0.4588, "Europe/Paris" },
    { u"Amiens", 49.9000, 2.3000, "Europe/Paris" },
    { u"Albi", 43.9298, 2.1480, "Europe/Paris" },
    { u"Montauban", 44.0176, 1.3542, "Europe/Paris" },
    { u"Toulon", 43.1244, 5.9284, "Europe/Paris" },
    { u"Avignon", 43.9483, 4.8089, "Europe/Paris" },
    { u"La Roche-sur-Yon", 46.6697, -1.4276, "Europe/Paris" },
    { u"Poitiers", 46.5826, 0.3435, "Europe/Paris" },
    { u"Limoges", 45.8336, 1.2476, "Europe/Paris" },
    { u"Épinal", 48.1832, 6.4530, "Europe/Paris" },
    { u"Auxerre", 47.7996, 3.5703, "Europe/Paris" },
    { u"Belfort", 47.6422, 6.8539, "Europe/Paris" },
    { u"Évry-Courcouronnes", 48.6328, 2.4405, "Europe/Paris" },
    { u"Nanterre", 48.8920, 2.2067, "Europe/Paris" },
    { u"Bobigny", 48.9098, 2.4501, "Europe/Paris" },
    { u"Créteil", 48.7927, 2.4657, "Europe/Paris" },
    { u"Cergy", 49.0365, 2.0761, "Europe/Paris" },
    // The overseas departments: prefectures and largest towns
    { u"Basse-Terre", 15.9971, -61.7321, "America/Guadeloupe" },
    { u"Pointe-à-Pitre", 16.2413, -61.5361, "America/Guadeloupe" },
    { u"Les Abymes", 16.2730, -61.5051, "America/Guadeloupe" },
    { u"Fort-de-France", 14.6037, -61.0742, "America/Martinique" },
    { u"Le Lamentin (Martinique)", 14.6134, -60.9996, "America/Martinique" },
    { u"Cayenne", 4.9333, -52.3333, "America/Cayenne" },
    { u"Kourou", 5.1628, -52.6427, "America/Cayenne" },
    { u"Saint-Laurent-du-Maroni", 5.5015, -54.0292, "America/Cayenne" },
    { u"Saint-Denis (La Réunion)", -20.8823, 55.4504, "Indian/Reunion" },
    { u"Saint-Paul (La Réunion)", -21.0096, 55.2713, "Indian/Reunion" },
    { u"Saint-Pierre (La Réunion)", -21.3393, 55.4781, "Indian/Reunion" },
    { u"Le Tampon", -21.2766, 55.5177, "Indian/Reunion" },
    { u"Mamoudzou", -12.7823, 45.2288, "Indian/Mayotte" },
    { u"Dzaoudzi", -12.7834, 45.2569, "Indian/Mayotte" },
    // Other large towns of France
    { u"Saint-Denis (Seine-Saint-Denis)", 48.9356, 2.3539, "Europe/Paris" },
    { u"Le Havre", 49.4938, 0.1077, "Europe/Paris" },
    { u"Reims", 49.2653, 4.0285, "Europe/Paris" },
    { u"Brest", 48.3903, -4.4863, "Europe/Paris" },
    { u"Aix-en-Provence", 43.5283, 5.4497, "Europe/Paris" },
    { u"Dunkerque", 51.0344, 2.3768, "Europe/Paris" },
    { u"Mulhouse", 47.7520, 7.3287, "Europe/Paris" },
    { u"Cannes", 43.5513, 7.0127, "Europe/Paris" },
    { u"Antibes", 43.5858, 7.1083, "Europe/Paris" },
    { u"Calais", 50.9519, 1.8563, "Europe/Paris" },
    { u"Saint-Nazaire", 47.2751, -2.2179, "Europe/Paris" },
    { u"Boulogne-Billancourt", 48.8355, 2.2413, "Europe/Paris" },
    { u"Villeurbanne", 45.7660, 4.8795, "Europe/Paris" },
    { u"Montreuil", 48.8642, 2.4432, "Europe/Paris" },
    { u"Argenteuil", 48.9479, 2.2474, "Europe/Paris" },
    { u"Roubaix", 50.6942, 3.1746, "Europe/Paris" },
    { u"Tourcoing", 50.7239, 3.1612, "Europe/Paris" },
    { u"Bayonne", 43.4932, -1.4730, "Europe/Paris" },
    { u"Lorient", 47.7482, -3.3718, "Europe/Paris" },
    { u"Cherbourg-en-Cotentin", 49.6398, -1.6164, "Europe/Paris" },
    { u"Valenciennes", 50.3591, 3.5251, "Europe/Paris" },
    { u"Saint-Quentin", 49.8489, 3.2876, "Europe/Paris" },
    { u"Béziers", 43.3412, 3.2140, "Europe/Paris" },
    { u"Narbonne", 43.1840, 3.0014, "Europe/Paris" },
    { u"Arles", 43.6768, 4.6303, "Europe/Paris" },
    { u"Fréjus", 43.4333, 6.7355, "Europe/Paris" },
    { u"Thionville", 49.3599, 6.1604, "Europe/Paris" },
    { u"Chalon-sur-Saône", 46.7811, 4.8537, "Europe/Paris" },
    // The overseas collectivities
    { u"Nouméa", -22.2741, 166.4488, "Pacific/Noumea" },
    { u"Papeete", -17.5373, -149.5665, "Pacific/Tahiti" },
    { u"Saint-Pierre (Saint-Pierre-et-Miquelon)", 46.7791, -56.1773, "America/Miquelon" },
    { u"Mata-Utu", -13.2816, -176.1745, "Pacific/Wallis" },
    // Belgium
    { u"Bruxelles", 50.8505, 4.3488, "Europe/Brussels" },
    { u"Liège", 50.6337, 5.5675, "Europe/Brussels" },
    { u"Charleroi", 50.4114, 4.4445, "Europe/Brussels" },
    { u"Namur", 50.4669, 4.8675, "Europe/Brussels" },
    { u"Mons", 50.4541, 3.9523, "Europe/Brussels" },
    { u"Tournai", 50.6071, 3.3893, "Europe/Brussels" },
    { u"Arlon", 49.6833, 5.8167, "Europe/Brussels" },
    { u"Wavre", 50.7172, 4.6014, "Europe/Brussels" },
    { u"Verviers", 50.5891, 5.8624, "Europe/Brussels" },
    { u"La Louvière", 50.4866, 4.1879, "Europe/Brussels" },
    { u"Mouscron", 50.7450, 3.2064, "Europe/Brussels" },
    { u"Seraing", 50.5836, 5.5011, "Europe/Brussels" },
    { u"Louvain-la-Neuve", 50.6683, 4.6144, "Europe/Brussels" },
    { u"Nivelles", 50.5983, 4.3285, "Europe/Brussels" },
    { u"Anvers", 51.2205, 4.4003, "Europe/Brussels" },
    { u"Gand", 51.0500, 3.7167, "Europe/Brussels" },
    { u"Bruges", 51.2089, 3.2242, "Europe/Brussels" },
    { u"Louvain", 50.8796, 4.7009, "Europe/Brussels" },
    // Switzerland
    { u"Genève", 46.2022, 6.1457, "Europe/Zurich" },
    { u"Lausanne", 46.5160, 6.6328, "Europe/Zurich" },
    { u"Berne", 46.9481, 7.4474, "Europe/Zurich" },
    { u"Fribourg", 46.8024, 7.1513, "Europe/Zurich" },
    { u"Neuchâtel", 46.9918, 6.9310, "Europe/Zurich" },
    { u"Sion", 46.2274, 7.3556, "Europe/Zurich" },
    { u"Bienne", 47.1371, 7.2461, "Europe/Zurich" },
    { u"La Chaux-de-Fonds", 47.0999, 6.8259, "Europe/Zurich" },
    { u"Yverdon-les-Bains", 46.7785, 6.6411, "Europe/Zurich" },
    { u"Montreux", 46.4330, 6.9114, "Europe/Zurich" },
    { u"Vevey", 46.4630, 6.8434, "Europe/Zurich" },
    { u"Nyon", 46.3832, 6.2396, "Europe/Zurich" },
    { u"Zurich", 47.3667, 8.5500, "Europe/Zurich" },
    { u"Bâle", 47.5584, 7.5733, "Europe/Zurich" },
    { u"Lucerne", 47.0505, 8.3064, "Europe/Zurich" },
    // Luxembourg, Monaco and Andorra
    { u"Luxembourg", 49.6117, 6.1300, "Europe/Luxembourg" },
    { u"Esch-sur-Alzette", 49.4958, 5.9806, "Europe/Luxembourg" },
    { u"Dudelange", 49.4806, 6.0875, "Europe/Luxembourg" },
    { u"Monaco", 43.7333, 7.4167, "Europe/Monaco" },
    { u"Andorre-la-Vieille", 42.5078, 1.5211, "Europe/Andorra" },
    // Canada
    { u"Montréal", 45.5088, -73.5878, "America/Toronto" },
    { u"Québec", 46.8123, -71.2145, "America/Toronto" },
    { u"Laval (Québec)", 45.5699, -73.6920, "America/Toronto" },
    { u"Gatineau", 45.4772, -75.7016, "America/Toronto" },
    { u"Longueuil", 45.5312, -73.5181, "America/Toronto" },
    { u"Sherbrooke", 45.4001, -71.8991, "America/Toronto" },
    { u"Saguenay", 48.4168, -71.0657, "America/Toronto" },
    { u"Lévis", 46.8033, -71.1779, "America/Toronto" },
    { u"Trois-Rivières", 46.3451, -72.5477, "America/Toronto" },
    { u"Terrebonne", 45.7000, -73.6473, "America/Toronto" },
    { u"Rimouski", 48.4488, -68.5240, "America/Toronto" },
    { u"Drummondville", 45.8834, -72.4824, "America/Toronto" },
    { u"Saint-Jean-sur-Richelieu", 45.3071, -73.2626, "America/Toronto" },
    { u"Granby", 45.4001, -72.7324, "America/Toronto" },
    { u"Ottawa", 45.4112, -75.6981, "America/Toronto" },
    { u"Moncton", 46.0945, -64.7965, "America/Moncton" },
    { u"Edmundston", 47.3737, -68.3251, "America/Moncton" },
    { u"Toronto", 43.7001, -79.4163, "America/Toronto" },
    { u"Winnipeg", 49.8844, -97.1470, "America/Winnipeg" },
    { u"Vancouver", 49.2497, -123.1193, "America/Vancouver" },
    // Haiti
    { u"Port-au-Prince", 18.5435, -72.3388, "America/Port-au-Prince" },
    { u"Cap-Haïtien", 19.7594, -72.1981, "America/Port-au-Prince" },
    { u"Gonaïves", 19.4475, -72.6893, "America/Port-au-Prince" },
    { u"Les Cayes", 18.1933, -73.7460, "America/Port-au-Prince" },
    { u"Jacmel", 18.2343, -72.5354, "America/Port-au-Prince" },
    { u"Jérémie", 18.6500, -74.1167, "America/Port-au-Prince" },
    // Africa
    { u"Dakar", 14.6937, -17.4441, "Africa/Dakar" },
    { u"Saint-Louis (Sénégal)", 16.0179, -16.4896, "Africa/Dakar" },
    { u"Thiès", 14.7894, -16.9260, "Africa/Dakar" },
    { u"Ziguinchor", 12.5680, -16.2733, "Africa/Dakar" },
    { u"Kaolack", 14.1520, -16.0726, "Africa/Dakar" },
    { u"Touba", 14.8500, -15.8833, "Africa/Dakar" },
    { u"Abidjan", 5.3544, -4.0017, "Africa/Abidjan" },
    { u"Yamoussoukro", 6.8205, -5.2767, "Africa/Abidjan" },
    { u"Bouaké", 7.6939, -5.0303, "Africa/Abidjan" },
    { u"Daloa", 6.8773, -6.4502, "Africa/Abidjan" },
    { u"San-Pédro", 4.7485, -6.6363, "Africa/Abidjan" },
    { u"Korhogo", 9.4580, -5.6296, "Africa/Abidjan" },
    { u"Bamako", 12.6500, -8.0000, "Africa/Bamako" },
    { u"Sikasso", 11.3176, -5.6665, "Africa/Bamako" },
    { u"Mopti", 14.4843, -4.1830, "Africa/Bamako" },
    { u"Ségou", 13.4403, -6.2595, "Africa/Bamako" },
    { u"Kayes", 14.4469, -11.4445, "Africa/Bamako" },
    { u"Tombouctou", 16.7735, -3.0074, "Africa/Bamako" },
    { u"Ouagadougou", 12.3657, -1.5339, "Africa/Ouagadougou" },
    { u"Bobo-Dioulasso", 11.1771, -4.2979, "Africa/Ouagadougou" },
    { u"Niamey", 13.5137, 2.1098, "Africa/Niamey" },
    { u"Zinder", 13.8072, 8.9881, "Africa/Niamey" },
    { u"Maradi", 13.5000, 7.1017, "Africa/Niamey" },
    { u"Conakry", 9.5380, -13.6773, "Africa/Conakry" },
    { u"Kankan", 10.3854, -9.3057, "Africa/Conakry" },
    { u"Nzérékoré", 7.7562, -8.8179, "Africa/Conakry" },
    { u"Lomé", 6.1287, 1.2215, "Africa/Lome" },
    { u"Sokodé", 8.9833, 1.1333, "Africa/Lome" },
    { u"Kara (Togo)", 9.5511, 1.1861, "Africa/Lome" },
    { u"Cotonou", 6.3654, 2.4183, "Africa/Porto-Novo" },
    { u"Porto-Novo", 6.4965, 2.6036, "Africa/Porto-Novo" },
    { u"Parakou", 9.3372, 2.6303, "Africa/Porto-Novo" },
    { u"Abomey-Calavi", 6.4485, 2.3557, "Africa/Porto-Novo" },
    { u"Libreville", 0.3924, 9.4536, "Africa/Libreville" },
    { u"Port-Gentil", -0.7193, 8.7815, "Africa/Libreville" },
    { u"Franceville", -1.6333, 13.5836, "Africa/Libreville" },
    { u"Yaoundé", 3.8667, 11.5167, "Africa/Douala" },
    { u"Douala", 4.0483, 9.7043, "Africa/Douala" },
    { u"Garoua", 9.3014, 13.3977, "Africa/Douala" },
    { u"Bafoussam", 5.4778, 10.4176, "Africa/Douala" },
    { u"Brazzaville", -4.2661, 15.2832, "Africa/Brazzaville" },
    { u"Pointe-Noire", -4.7761, 11.8635, "Africa/Brazzaville" },
    { u"Kinshasa", -4.3276, 15.3136, "Africa/Kinshasa" },
    { u"Lubumbashi", -11.6609, 27.4794, "Africa/Lubumbashi" },
    { u"Mbuji-Mayi", -6.1360, 23.5898, "Africa/Lubumbashi" },
    { u"Kisangani", 0.5153, 25.1910, "Africa/Lubumbashi" },
    { u"Kananga", -5.8962, 22.4166, "Africa/Lubumbashi" },
    { u"Goma", -1.6741, 29.2284, "Africa/Lubumbashi" },
    { u"Bukavu", -2.4908, 28.8428, "Africa/Lubumbashi" },
    { u"Bangui", 4.3612, 18.5550, "Africa/Bangui" },
    { u"N'Djaména", 12.1067, 15.0444, "Africa/Ndjamena" },
    { u"Moundou", 8.5744, 16.0772, "Africa/Ndjamena" },
    { u"Antananarivo", -18.9137, 47.5361, "Indian/Antananarivo" },
    { u"Toamasina", -18.1492, 49.4023, "Indian/Antananarivo" },
    { u"Antsirabe", -19.8659, 47.0333, "Indian/Antananarivo" },
    { u"Mahajanga", -15.7167, 46.3167, "Indian/Antananarivo" },
    { u"Fianarantsoa", -21.4527, 47.0857, "Indian/Antananarivo" },
    { u"Toliara", -23.3500, 43.6667, "Indian/Antananarivo" },
    { u"Djibouti", 11.5890, 43.1450, "Africa/Djibouti" },
    { u"Kigali", -1.9500, 30.0588, "Africa/Kigali" },
    { u"Bujumbura", -3.3819, 29.3614, "Africa/Bujumbura" },
    { u"Gitega", -3.4271, 29.9246, "Africa/Bujumbura" },
    { u"Nouakchott", 18.0792, -15.9780, "Africa/Nouakchott" },
    { u"Nouadhibou", 20.9419, -17.0384, "Africa/Nouakchott" },
    { u"Moroni", -11.7022, 43.2551, "Indian/Comoro" },
    { u"Malabo", 3.7558, 8.7817, "Africa/Malabo" },
    { u"Port-Louis", -20.1619, 57.4989, "Indian/Mauritius" },
    { u"Victoria (Seychelles)", -4.6200, 55.4550, "Indian/Mahe" },
    { u"Alger", 36.7323, 3.0875, "Africa/Algiers" },
    { u"Oran", 35.6991, -0.6359, "Africa/Algiers" },
    { u"Constantine", 36.3650, 6.6147, "Africa/Algiers" },
    { u"Annaba", 36.9000, 7.7667, "Africa/Algiers" },
    { u"Blida", 36.4700, 2.8277, "Africa/Algiers" },
    { u"Sétif", 36.1911, 5.4137, "Africa/Algiers" },
    { u"Tlemcen", 34.8783, -1.3150, "Africa/Algiers" },
    { u"Béjaïa", 36.7559, 5.0843, "Africa/Algiers" },
    { u"Tunis", 36.8190, 10.1658, "Africa/Tunis" },
    { u"Sfax", 34.7406, 10.7603, "Africa/Tunis" },
    { u"Sousse", 35.8254, 10.6370, "Africa/Tunis" },
    { u"Kairouan", 35.6781, 10.0963, "Africa/Tunis" },
    { u"Bizerte", 37.2744, 9.8739, "Africa/Tunis" },
    { u"Gabès", 33.8815, 10.0982, "Africa/Tunis" },
    { u"Rabat", 34.0132, -6.8326, "Africa/Casablanca" },
    { u"Casablanca", 33.5883, -7.6114, "Africa/Casablanca" },
    { u"Marrakech", 31.6342, -7.9999, "Africa/Casablanca" },
    { u"Fès", 34.0331, -5.0003, "Africa/Casablanca" },
    { u"Tanger", 35.7673, -5.7998, "Africa/Casablanca" },
    { u"Meknès", 33.8935, -5.5473, "Africa/Casablanca" },
    { u"Agadir", 30.4202, -9.5982, "Africa/Casablanca" },
    { u"Oujda", 34.6814, -1.9086, "Africa/Casablanca" },
    // Lebanon and Vanuatu
    { u"Beyrouth", 33.8933, 35.5016, "Asia/Beirut" },
    { u"Tripoli (Liban)", 34.4335, 35.8441, "Asia/Beirut" },
    { u"Port-Vila", -17.7365, 168.3137, "Pacific/Efate" },
});

// Letters that Unicode does not split into a base letter and an accent, as users type them.
constexpr std::pair<char16_t, const char16_t*> plain_letters[] = {
    { u'ø', u"o" },
    { u'Ø', u"o" },
    { u'æ', u"ae" },
    { u'Æ', u"ae" },
    { u'œ', u"oe" },
    { u'Œ', u"oe" },
    { u'ß', u"ss" },
    { u'ł', u"l" },
    { u'Ł', u"l" },
    { u'đ', u"d" },
    { u'Đ', u"d" },
    { u'ı', u"i" },
};

struct PlaceKeys {
    QList<QString> full;
    QList<QString> short_form;
};

PlaceKeys keys_of(std::span<const Place> table)
{
    PlaceKeys built;
    built.full.reserve(static_cast<qsizetype>(table.size()));
    built.short_form.reserve(static_cast<qsizetype>(table.size()));
    for (const Place& place : table) {
        built.full.append(comparison_key(place.name));
        built.short_form.append(comparison_key(without_region(place.name)));
    }
    return built;
}

// Built once: every keystroke in the place field searches the whole table.
const PlaceKeys& place_keys()
{
    static const PlaceKeys keys = keys_of(places);
    return keys;
}

// Built on the first search that needs the world.
const PlaceKeys& world_keys()
{
    static const PlaceKeys keys = keys_of(world_places());
    return keys;
}

void add_matches(QList<const Place*>& found, std::span<const Place> table,
    const QList<QString>& keys, const QString& wanted)
{
    for (qsizetype row = 0; row < keys.size(); ++row)
        if (keys[row] == wanted && !found.contains(&table[static_cast<std::size_t>(row)]))
            found.append(&table[static_cast<std::size_t>(row)]);
}

PlaceSearch search_result(const QList<const Place*>& found)
{
    PlaceSearch search;
    if (found.size() == 1)
        search.place = found.first();
    else if (found.size() > 1) {
        search.ambiguous = true;
        search.candidates = found;
    }
    return search;
}

} // namespace

QString comparison_key(QStringView name)
{
    // Most names are plain ASCII, which needs no decomposition: the world's 24,000 cities are
    // keyed at the first keystroke in the place field, where time counts.
    const bool ascii
        = std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
    const QString decomposed
        = ascii ? name.toString() : name.toString().normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (!ascii && c.category() == QChar::Mark_NonSpacing)
            continue;
        const auto plain = ascii
            ? std::end(plain_letters)
            : std::find_if(std::begin(plain_letters), std::end(plain_letters),
                [c](const auto& letter) { return letter.first == c.unicode(); });
        if (plain != std::end(plain_letters))
            key.append(QStringView(plain->second));
        else if (c == u'-' || c == u'\'' || c == u'\u2019' || c == u'.' || c.isSpace())
            key.append(u' ');
        else
            key.append(c);
    }
    return key.toCaseFolded().simplified();
}

QStringView without_region(QStringView name)
{
    const qsizetype bracket = name.indexOf(u" (");
    return bracket < 0 ? name : name.first(bracket);
}

std::span<const Place> known_places() { return places; }

const QList<const Place*>& known_places_in_order()
{
    static const QList<const Place*> ordered = [] {
        // Each key is made once, not at every comparison of the sort; no collation library is
        // loaded for it.
        std::vector<std::pair<QString, const Place*>> keyed;
        keyed.reserve(places.size());
        for (const Place& place : places)
            keyed.emplace_back(french_sort_key(place.name), &place);
        std::stable_sort(keyed.begin(), keyed.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
        QList<const Place*> list;
        list.reserve(static_cast<qsizetype>(keyed.size()));
        for (const auto& [key, place] : keyed)
            list.append(place);
        return list;
    }();
    return ordered;
}

const Place& paris()
{
    static const Place& row = *find_place(u"Paris").place;
    return row;
}

PlaceSearch find_place(QStringView typed)
{
    const QString wanted = comparison_key(typed);
    if (wanted.isEmpty())
        return {};
    QList<const Place*> found;
    const PlaceKeys& keys = place_keys();
    add_matches(found, places, keys.full, wanted);
    if (!found.isEmpty())
        return search_result(found);
    add_matches(found, places, keys.short_form, wanted);
    // A curated name without a region is the one French speakers mean ("Paris"); one with a
    // region is shared, possibly with towns elsewhere in the world ("Tripoli (Liban)").
    if (found.size() == 1 && found.first()->name == without_region(found.first()->name))
        return search_result(found);

    const std::span<const Place> world = world_places();
    const PlaceKeys& world_index = world_keys();
    if (found.isEmpty()) {
        add_matches(found, world, world_index.full, wanted);
        if (!found.isEmpty())
            return search_result(found);
    }
    add_matches(found, world, world_index.short_form, wanted);
    if (const Place* known = world_names_of_known_places().value(wanted);
        known && !found.contains(known))
        found.append(known);
    return search_result(found);
}

QStringList place_suggestions(QStringView typed, qsizetype limit)
{
    const QString wanted = comparison_key(typed);
    QStringList suggestions;
    if (wanted.isEmpty())
        return suggestions;
    // Names that begin with what is typed come before those that only contain it.
    QStringList containing;
    const auto offer = [&](const Place& place, const QString& key) {
        if (key.startsWith(wanted))
            suggestions.append(place.name.toString());
        else if (key.contains(wanted))
            containing.append(place.name.toString());
    };
    const PlaceKeys& keys = place_keys();
    for (const Place* place : known_places_in_order())
        offer(*place, keys.full[place - places.data()]);
    suggestions += containing;
    containing.clear();
    if (suggestions.size() >= limit)
        return suggestions.first(limit);

    const std::span<const Place> world = world_places();
    const PlaceKeys& world_index = world_keys();
    QStringList world_suggestions;
    for (std::size_t row = 0; row < world.size(); ++row) {
        const QString& key = world_index.full[static_cast<qsizetype>(row)];
        if (key.startsWith(wanted))
            world_suggestions.append(world[row].name.toString());
        else if (key.contains(wanted) && containing.size() < limit)
            containing.append(world[row].name.toString());
        if (world_suggestions.size() >= limit)
            break;
    }
    suggestions += world_suggestions;
    suggestions += containing;
    return suggestions.first(std::min(limit, suggestions.size()));
}
