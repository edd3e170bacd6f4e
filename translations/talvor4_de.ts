<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="fr">
<context>
    <name>ErrorBox</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>L&apos;hôte a refusé la connexion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personne n&apos;attend de partie à cette adresse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette adresse n&apos;est pas valable ou reste introuvable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le code est faux.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;adversaire joue avec une autre version du jeu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;hôte joue déjà avec un autre adversaire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;adversaire n&apos;a pas répondu à temps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;adversaire a fermé la connexion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;adversaire a envoyé un message que le jeu ne comprend pas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;adversaire a joué alors que ce n&apos;était pas son tour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;adversaire a joué un coup impossible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les deux plateaux ne sont plus identiques.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;adversaire envoie trop de messages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;attendre un adversaire sur ce port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trois codes faux ont été donnés : la partie n&apos;est plus proposée.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>Annuler le coup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aimanter en haut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aimanter à gauche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aimanter en bas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aimanter à droite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommencer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregister la partie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger une partie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adversaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deux joueurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;ordinateur joue les jaunes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;ordinateur joue les rouges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Débutant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggérer un coup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Héberger une partie en réseau…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejoindre une partie en réseau…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Règles du jeu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>À propos de Talvor4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode de jeu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 pions alignés pour gagner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 pions alignés pour perdre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter pion bi aléatoirement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tornade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signaler si 3 pions sont alignés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Son</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindows</name>
    <message>
        <source>&lt;h3&gt;Talvor4 %1&lt;/h3&gt;&lt;p&gt;Quatre pions alignés, avec des aimants.&lt;/p&gt;&lt;p&gt;L&apos;ordinateur cherche le meilleur coup par une recherche alpha-bêta sur le plateau en bits, avec des livres d&apos;ouvertures calculés par le jeu lui-même.&lt;/p&gt;&lt;p&gt;Ce programme est un logiciel libre, sous la licence publique générale GNU, version 3 ou ultérieure ; il est fourni sans aucune garantie.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>À propos de Talvor4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>À propos de Qt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HostBox</name>
    <message>
        <source>Héberger une partie en réseau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresses de cet ordinateur :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En attente d&apos;un adversaire…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JoinDialog</name>
    <message>
        <source>Rejoindre une partie en réseau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejoindre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connexion…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkController</name>
    <message>
        <source>La connexion avec l&apos;adversaire est perdue.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkDialogs</name>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpponentController</name>
    <message>
        <source>Mémoire insuffisante pour l&apos;ordinateur : la partie continue à deux joueurs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Erreur JPEG #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier spécifié est introuvable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le chemin d&apos;accès spécifié est introuvable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accès refusé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le système ne peut pas ouvrir le fichier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le nom de fichier ou l&apos;extension est trop long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le nom du fichier ne peut pas être résolu par le système.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La demande n&apos;a pas pu être exécutée en raison d&apos;une erreur d&apos;E/S de périphérique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mémoire insuffisante pour traiter cette commande.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image bitmap incorrecte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension de fichier image inconnue (.%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>Règles du jeu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flèches le long de l&apos;aimant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplacer le pion en main d&apos;une ligne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 ou la flèche vers l&apos;aimant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lâcher le pion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ou %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le menu au pion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer cette fenêtre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les touches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le but</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deux joueurs, rouge et jaune, lâchent chacun à son tour un pion dans le plateau de 7 colonnes sur 6 lignes. Le premier qui aligne quatre pions de sa couleur, à l&apos;horizontale, à la verticale ou en diagonale, gagne. Quand les deux réserves de 21 pions sont vides, ou le plateau plein, sans quatre pions alignés, la partie est nulle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lâcher un pion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le pion à jouer attend hors du plateau, du côté opposé à l&apos;aimant, en face de la colonne (ou de la ligne) sous le pointeur : un clic le lâche. Glisser avec le bouton gauche enfoncé déplace la fenêtre, et relâcher le bouton sur le plateau lâche le pion. Au clavier, les flèches qui longent l&apos;aimant mènent le pion d&apos;une ligne à l&apos;autre ; Espace, Entrée ou la flèche tournée vers l&apos;aimant le lâchent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les aimants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les pions glissent, case par case, vers l&apos;aimant actif jusqu&apos;à rencontrer un autre pion ou le bord du plateau. Aimant en bas, ils tombent comme au jeu classique ; en haut, ils montent ; à gauche ou à droite, ils filent de côté le long des lignes. Le menu choisit l&apos;aimant, ce qui commence une nouvelle partie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le pion bi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avec le pion bi, chaque coup a une chance sur 25 de donner un pion neutre au joueur suivant. Il compte pour les deux couleurs : avec trois pions d&apos;une même couleur, il aligne quatre pour cette couleur. Il est toujours pris dans la réserve des jaunes, et les rouges jouent après lui.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La tornade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avec la tornade, un compte à rebours près de l&apos;aimant descend de 20 à 0, d&apos;un pas par seconde. Au pas suivant, la tornade change l&apos;aimant au hasard, lâche le pion en main là où était le pointeur, et le compte repart. Il attend pendant qu&apos;un pion tombe ou qu&apos;une boîte est ouverte. Les pions déjà posés restent en place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour perdre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dans le mode pour perdre, celui qui aligne quatre pions de sa couleur perd la partie. Changer de mode commence une nouvelle partie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trois pions alignés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avec cette option, un signal sonore avertit chaque fois qu&apos;une ligne compte trois pions d&apos;une couleur (ou deux et un pion bi) à côté d&apos;une case libre, pour l&apos;un ou l&apos;autre joueur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;ordinateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;ordinateur joue les jaunes ou les rouges, à quatre niveaux : Débutant, Moyen, Fort et Expert. Il montre où il lâche son pion et réfléchit au plus une seconde. Le menu peut aussi suggérer un coup : il montre la ligne où l&apos;Expert lâcherait votre pion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler un coup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler le coup reprend le dernier coup, puis le précédent, jusqu&apos;au début de la partie ; contre l&apos;ordinateur, sa réponse est reprise avec votre coup. Une nouvelle partie, un résultat annoncé ou une partie chargée ne laisse rien à annuler.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jouer en réseau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deux joueurs sur deux ordinateurs jouent par le réseau. L&apos;hôte propose la partie : sa boîte montre les adresses de l&apos;ordinateur, le port (4747 par défaut) et un code de quatre chiffres. L&apos;adversaire la rejoint avec une adresse et ce code. L&apos;aimant, le mode et les options de l&apos;hôte valent pour les deux. L&apos;hôte joue les rouges dans la première partie, puis les couleurs changent de camp à chaque partie. Si la connexion se perd, le plateau reste et la partie continue à deux joueurs.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>Fichier introuvable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom de fichier incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trop de fichiers ouverts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accès au fichier refusé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecture au-delà de la fin de fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disque plein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisie numérique incorrecte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce nom ne désigne pas un fichier ordinaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier trop volumineux pour une partie enregistrée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur E/S %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne %1 : %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type de pion incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nombre de colonnes incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nombre de lignes incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contenu de case incorrect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmTalvor4</name>
    <message>
        <source>Partie nulle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joueur %1 à gagné</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joueur %1 à perdu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>© 2026 Équipe Talvor4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
