// SPDX-License-Identifier: MIT
#include "horoscope/passages.h"

// How the user comes across to others.
const PassageTable expression_passages { {
    // 0: leadership, independence
    u" Il semble que l'on puisse vous percevoir comme une personne de caractère, née pour "
    "mener plutôt que pour suivre. Vous aimez prendre les décisions vous-même et vous "
    "supportez mal qu'on vous dicte votre conduite. Votre volonté, votre courage et votre "
    "sens de l'initiative font de vous un meneur naturel, vers qui les autres se tournent "
    "dès qu'il s'agit de trancher. Vous êtes original, inventif, et vous préférez ouvrir "
    "votre propre chemin plutôt que d'emprunter celui des autres. Gardez-vous toutefois de "
    "devenir autoritaire, car c'est en sachant écouter que vous deviendrez un chef respecté.",
    // 1: partnership, support
    u" On peut vous décrire comme quelqu'un de réceptif, attentif à autrui et doué d'une "
    "vive sensibilité. Vous vous épanouissez pleinement lorsque vous travaillez en équipe "
    "ou à deux, et vous savez mieux que personne apaiser les tensions et rapprocher les "
    "points de vue. Diplomate, patient et discret, vous préférez souvent rester au second "
    "plan pour soutenir ceux que vous aimez. Votre tact et votre sens de la coopération "
    "sont précieux pour votre entourage. Veillez à ne pas trop vous effacer et à exprimer "
    "aussi vos propres besoins.",
    // 2: expression, sociability
    u" Vous paraissez largement pourvu en enthousiasme et en joie de vivre. Sociable et "
    "communicatif, vous aimez la compagnie, les conversations animées et les sorties entre "
    "amis. Vous avez le don des mots et un réel talent pour tout ce qui touche à "
    "l'expression, qu'il s'agisse d'écriture, de parole ou de spectacle. Votre optimisme "
    "est contagieux et votre imagination fertile. Il vous faudra simplement apprendre à "
    "canaliser vos dons pour ne pas disperser votre énergie.",
    // 3: order, method, reliability
    u" On peut vous proposer des tâches de confiance sans crainte d'être déçu, car vous êtes "
    "une personne sérieuse, méthodique et fiable. Vous aimez l'ordre, la précision et le "
    "travail soigné, et vous avancez pas à pas, avec constance, vers les objectifs que vous "
    "vous êtes fixés. Votre sens pratique et votre persévérance vous permettent de bâtir "
    "des choses solides et durables. Loyal et honnête, vous tenez parole et vos proches "
    "savent qu'ils peuvent compter sur vous. Prenez garde toutefois à la rigidité, car un "
    "peu de souplesse et de fantaisie rendrait votre vie bien plus légère.",
    // 4: freedom, change
    u" En réalité, vous vous intéressez à tout et vous avez besoin de mouvement pour vous "
    "sentir vivre. Curieux, vif et adaptable, vous aimez le changement, les voyages, les "
    "rencontres et les expériences nouvelles. La routine vous pèse, et vous ne supportez "
    "pas d'être enfermé dans un cadre trop étroit. Votre esprit rapide et votre aisance à "
    "communiquer vous permettent de rebondir dans toutes les situations. Vous tenez "
    "par-dessus tout à votre liberté. Il vous faudra cependant apprendre à terminer ce que "
    "vous commencez avant de courir vers une nouvelle aventure.",
    // 5: love, harmony, responsibility
    u" Vous apparaissez comme riche en dévouement spontané et en générosité. Votre famille, "
    "votre foyer et ceux que vous aimez occupent une place essentielle dans votre vie, et "
    "vous êtes prêt à tout donner pour leur bonheur, sans compter votre temps ni votre "
    "peine. Vous recherchez l'harmonie en toute chose et vous avez un sens aigu de la "
    "beauté et de la justice. Responsable et protecteur, vous êtes souvent celui vers "
    "lequel on se tourne pour un conseil ou un réconfort. Veillez cependant à ne pas vous "
    "oublier vous-même et à ne pas vouloir tout régler à la place des autres.",
    // 6: study, reflection
    u" Toujours à la recherche de vérités et de connaissances, vous avez un esprit "
    "analytique et profond. Vous aimez réfléchir, étudier, comprendre le pourquoi des "
    "choses, et vous ne vous contentez jamais des apparences. Votre intuition est fine, "
    "votre jugement sûr et votre mémoire excellente. Vous avez besoin de calme et de "
    "solitude pour vous ressourcer, et vous pouvez paraître réservé, voire distant, à ceux "
    "qui vous connaissent mal. Vous choisissez vos amis avec soin, et ils peuvent compter "
    "sur votre fidélité. Apprenez à faire plus confiance aux autres et à partager les "
    "fruits de vos réflexions.",
    // 7: power, material success
    u" Vous semblez avoir des talents d'organisateur et un sens aigu des affaires. Ambitieux "
    "et énergique, vous visez le succès et vous vous donnez les moyens de l'atteindre. Vous "
    "avez le goût des responsabilités et du pouvoir, et vous savez gérer l'argent comme les "
    "hommes. Votre esprit est pratique, votre volonté solide, et les obstacles ne font que "
    "stimuler votre combativité. La réussite matérielle compte énormément pour vous, mais "
    "elle n'est jamais une fin en soi. Veillez simplement à ne pas sacrifier votre vie "
    "privée et vos amis à votre carrière.",
    // 8: humanism, service to others
    u" On peut vous décrire comme quelqu'un d'assez humble, généreux et profondément humain. "
    "Vous êtes sensible aux souffrances du monde et vous avez à cœur d'aider les plus "
    "démunis, sans rien attendre en échange. Tolérant et ouvert, vous vous sentez proche de "
    "tous les êtres, quelles que soient leur origine ou leur condition. Votre idéal vous "
    "porte vers les grandes causes, et vous êtes prêt à vous engager pour un monde plus "
    "juste. Votre compassion sincère touche tous ceux qui vous entourent. Apprenez "
    "toutefois à vous protéger, car, à force de tout donner, vous risquez de vous épuiser.",
    // 9: inspiration, lofty ideals
    u" Vous faites partie de ceux qui aspirent à des connaissances élevées. Intuitif et "
    "inspiré, vous percevez souvent ce qui échappe aux autres, et vous êtes attiré par la "
    "spiritualité, l'art ou la philosophie. Vous portez en vous de grands idéaux et vous "
    "avez le don de toucher et d'élever ceux qui vous écoutent. Votre sensibilité est vive "
    "et votre enthousiasme communicatif. Il arrive que vos rêves vous éloignent un peu des "
    "réalités du quotidien. Efforcez-vous de garder les pieds sur terre afin de donner "
    "corps à vos visions.",
    // 10: large constructive projects
    u" Très bon organisateur, vous n'hésitez pas à vous lancer dans de vastes entreprises. "
    "Vous voyez grand et vous savez allier l'idéal à la réalité. Pragmatique et visionnaire "
    "à la fois, vous avez la capacité de transformer vos projets en réalisations concrètes "
    "et durables. Vous êtes fait pour bâtir, fonder et diriger de grands chantiers utiles à "
    "chacun. Les responsabilités ne vous font pas peur. Votre puissance de travail est "
    "remarquable, et votre influence peut s'étendre bien au-delà de votre entourage. "
    "Veillez à ménager vos forces et à ne pas exiger des autres ce que vous exigez de "
    "vous-même.",
} };

// What drives the user deep down.
const PassageTable intime_passages { {
    // 0: leadership, independence
    u" Votre motivation profonde vous pousse à diriger les autres et à affirmer votre "
    "personnalité. Vous voulez être le premier, agir par vous-même et ne dépendre de "
    "personne. Vous avez besoin de reconnaissance et vous ne vous sentez vraiment à l'aise "
    "que lorsque vous tenez les rênes de votre existence.",
    // 1: partnership, support
    u" Votre motivation profonde vous pousse à rechercher l'union, l'entente et la paix. "
    "Vous rêvez d'une relation complice et vraie, où chacun soutient et comprend l'autre. "
    "La solitude vous pèse beaucoup, et vous ne vous épanouissez pleinement qu'aux côtés "
    "d'un partenaire ou au sein d'un groupe uni.",
    // 2: expression, sociability
    u" Votre motivation profonde vous pousse à vous exprimer, à communiquer et à partager "
    "vos émotions. Vous avez besoin d'être entouré d'amis, d'être apprécié et de vous "
    "sentir écouté. La création, sous toutes ses formes, vous apporte une joie profonde, et "
    "vous aimez faire rayonner autour de vous votre bonne humeur et votre gaieté.",
    // 3: order, method, reliability
    u" Votre motivation profonde vous pousse à chercher la régularité, la stabilité et la "
    "sécurité. Vous aimez savoir où vous allez et vous vous sentez rassuré par un cadre "
    "clair et des habitudes bien établies. Vous trouvez votre équilibre dans l'effort "
    "patient et dans le travail accompli avec soin. L'imprévu vous déstabilise, et vous "
    "préférez construire pas à pas un avenir solide.",
    // 4: freedom, change
    u" Votre motivation profonde vous pousse à chercher la nouveauté, l'aventure et le "
    "changement. Vous avez soif de liberté et vous refusez toutes les contraintes. Vous "
    "voulez tout voir, tout connaître, tout essayer. Rien ne vous plaît davantage que de "
    "partir à la découverte de nouveaux horizons et de nouveaux visages.",
    // 5: love, harmony, responsibility
    u" Votre motivation profonde vous pousse à chercher amour, harmonie et tendresse. Vous "
    "avez besoin d'aimer et d'être aimé, et votre bonheur passe par celui de vos proches. "
    "Un foyer chaleureux et paisible est à vos yeux le plus précieux des trésors.",
    // 6: study, reflection
    u" Votre motivation vous pousse à rechercher le calme, la solitude et la réflexion. Vous "
    "avez besoin de comprendre le sens profond de la vie et de vous retirer parfois du "
    "monde pour méditer. La vie intérieure compte bien plus pour vous que l'agitation "
    "extérieure, et la sagesse est votre véritable quête.",
    // 7: power, material success
    u" Votre motivation profonde vous pousse à rechercher le pouvoir, la réussite et la "
    "reconnaissance sociale. Vous voulez avoir prise sur les événements et construire une "
    "situation solide et durable. L'argent n'est pas pour vous un but, mais un moyen de "
    "mesurer vos succès et de garantir votre indépendance.",
    // 8: humanism, service to others
    u" Votre motivation profonde vous pousse sur le chemin de la sagesse et de la "
    "générosité. Vous souhaitez sincèrement vous rendre utile et contribuer au bien-être "
    "commun. Vous êtes heureux lorsque vous pouvez tendre la main, écouter, consoler, "
    "soulager et donner un peu de vous-même à ceux qui souffrent.",
    // 9: inspiration, lofty ideals
    u" Votre motivation profonde vous pousse à partager vos idéaux élevés et à éclairer ceux "
    "qui vous côtoient. Vous êtes animé d'une foi vive qui vous dépasse, et vous avez "
    "besoin de donner un sens spirituel à votre existence. Vous rêvez d'un monde meilleur "
    "et vous voulez inspirer les autres à le construire avec vous, par l'exemple plus que "
    "par les mots.",
    // 10: large constructive projects
    u" Votre motivation profonde vous pousse à concevoir des projets ambitieux. Vous voulez "
    "laisser une trace durable et réaliser quelque chose de grand, utile au plus grand "
    "nombre. Vous avez besoin de vastes horizons et de défis à votre mesure, et vous ne "
    "vous satisfaites jamais d'une existence ordinaire ou d'objectifs modestes.",
} };

// Where the user finds fulfilment, and what work suits them.
const PassageTable realisation_passages { {
    // 0: leadership, independence
    u" Vous avez besoin de diriger, d'être actif, autonome. Inconsciemment, vous cherchez "
    "une situation où vous pourrez prendre des initiatives et décider seul. Les métiers de "
    "responsabilité, la création d'entreprise ou les postes de direction vous conviennent. "
    "Vous réussirez d'autant mieux que l'on vous laissera une grande liberté d'action.",
    // 1: partnership, support
    u" Vous avez envie de vous associer et de travailler en bonne entente avec autrui. "
    "Inconsciemment, vous recherchez les situations où votre sens du dialogue et de la "
    "coopération peut s'exercer. Les métiers du conseil, de la médiation ou de l'assistance "
    "vous conviennent, ainsi que toutes les formes de partenariat.",
    // 2: expression, sociability
    u" Vous avez besoin de créer, de vous exprimer. Inconsciemment, vous recherchez un "
    "domaine où votre imagination et votre aisance peuvent briller. Les arts, la "
    "communication, l'enseignement ou la vente vous conviennent.",
    // 3: order, method, reliability
    u" Vous avez envie de travailler, dans le respect des normes et des règles établies. "
    "Inconsciemment, vous recherchez un cadre stable, organisé et sécurisant. La gestion, "
    "l'administration, la comptabilité ou les métiers techniques vous permettront de mettre "
    "en valeur votre rigueur et votre grande fiabilité.",
    // 4: freedom, change
    u" Vous avez besoin d'utiliser votre liberté et de varier vos activités. Inconsciemment, "
    "vous fuyez la routine et vous cherchez le mouvement, les contacts et l'imprévu. Le "
    "commerce, le journalisme, les voyages ou la publicité vous conviennent. Vous vous "
    "épanouirez dans un métier qui vous laisse maître de votre temps et vous offre sans "
    "cesse du nouveau.",
    // 5: love, harmony, responsibility
    u" Vous avez envie de prendre des responsabilités au service de ceux qui vous entourent. "
    "Inconsciemment, vous recherchez un rôle où vous pourrez protéger, conseiller et "
    "réconcilier. Les métiers de la santé, de l'éducation, du social ou de la décoration "
    "vous conviennent, comme tout ce qui a trait à la famille et au bien-être du foyer.",
    // 6: study, reflection
    u" Vous avez envie de vous cultiver et d'approfondir sans cesse vos connaissances. "
    "Inconsciemment, vous recherchez un domaine où la réflexion et l'analyse occupent la "
    "première place. Les sciences, la philosophie, la recherche ou l'écriture vous "
    "conviennent. Vous travaillez mieux seul, à votre rythme, dans un cadre serein et "
    "favorable à la concentration.",
    // 7: power, material success
    u" Vous avez besoin de réaliser de grandes œuvres et d'obtenir des résultats tangibles. "
    "Inconsciemment, vous visez les postes de direction et les domaines où l'on gère des "
    "moyens considérables. La finance, le commerce, l'industrie ou la politique vous "
    "conviennent, partout où votre ambition peut s'exprimer.",
    // 8: humanism, service to others
    u" Vous avez envie de vous dévouer à la collectivité et de consacrer vos forces à une "
    "noble cause qui vous dépasse. Inconsciemment, vous recherchez une activité qui donne "
    "un sens à votre vie, et où vous pourrez aider vos semblables. Les métiers de la santé, "
    "de l'action sociale, de l'humanitaire ou de l'enseignement vous conviennent. Vous vous "
    "sentirez heureux et utile là où votre travail servira le bien de tous.",
    // 9: inspiration, lofty ideals
    u" Vous avez besoin de révéler les messages que votre inspiration vous souffle. "
    "Inconsciemment, vous recherchez un rôle de guide où vous saurez transmettre une vision "
    "et éveiller les consciences. Les arts, la spiritualité, l'enseignement ou la "
    "psychologie vous conviennent. Vous réussirez dans toute activité qui vous permet de "
    "communiquer votre idéal et de toucher le cœur des gens.",
    // 10: large constructive projects
    u" Vous avez envie de réaliser de grandes constructions pour les autres. Inconsciemment, "
    "vous voulez ériger une œuvre durable. L'architecture, l'ingénierie, les grandes "
    "entreprises ou les organismes internationaux vous conviennent, là où se conçoivent des "
    "projets d'envergure.",
} };
