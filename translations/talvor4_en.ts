<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>ErrorBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>L&apos;hôte a refusé la connexion.</source>
        <translation>The host refused the connection.</translation>
    </message>
    <message>
        <source>Personne n&apos;attend de partie à cette adresse.</source>
        <translation>Nobody is waiting for a game at this address.</translation>
    </message>
    <message>
        <source>Cette adresse n&apos;est pas valable ou reste introuvable.</source>
        <translation>This address is not valid or cannot be found.</translation>
    </message>
    <message>
        <source>Le code est faux.</source>
        <translation>The code is wrong.</translation>
    </message>
    <message>
        <source>L&apos;adversaire joue avec une autre version du jeu.</source>
        <translation>The opponent is playing another version of the game.</translation>
    </message>
    <message>
        <source>L&apos;hôte joue déjà avec un autre adversaire.</source>
        <translation>The host is already playing with another opponent.</translation>
    </message>
    <message>
        <source>L&apos;adversaire n&apos;a pas répondu à temps.</source>
        <translation>The opponent did not answer in time.</translation>
    </message>
    <message>
        <source>L&apos;adversaire a fermé la connexion.</source>
        <translation>The opponent closed the connection.</translation>
    </message>
    <message>
        <source>L&apos;adversaire a envoyé un message que le jeu ne comprend pas.</source>
        <translation>The opponent sent a message the game does not understand.</translation>
    </message>
    <message>
        <source>L&apos;adversaire a joué alors que ce n&apos;était pas son tour.</source>
        <translation>The opponent played when it was not their turn.</translation>
    </message>
    <message>
        <source>L&apos;adversaire a joué un coup impossible.</source>
        <translation>The opponent played an impossible move.</translation>
    </message>
    <message>
        <source>Les deux plateaux ne sont plus identiques.</source>
        <translation>The two boards are no longer the same.</translation>
    </message>
    <message>
        <source>L&apos;adversaire envoie trop de messages.</source>
        <translation>The opponent is sending too many messages.</translation>
    </message>
    <message>
        <source>Impossible d&apos;attendre un adversaire sur ce port.</source>
        <translation>Cannot wait for an opponent on this port.</translation>
    </message>
    <message>
        <source>Trois codes faux ont été donnés : la partie n&apos;est plus proposée.</source>
        <translation>Three wrong codes were given: the game is no longer offered.</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>Annuler le coup</source>
        <translation>Undo move</translation>
    </message>
    <message>
        <source>Aimanter en haut</source>
        <translation>Magnet at the top</translation>
    </message>
    <message>
        <source>Aimanter à gauche</source>
        <translation>Magnet on the left</translation>
    </message>
    <message>
        <source>Aimanter en bas</source>
        <translation>Magnet at the bottom</translation>
    </message>
    <message>
        <source>Aimanter à droite</source>
        <translation>Magnet on the right</translation>
    </message>
    <message>
        <source>Recommencer</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Enregister la partie</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Charger une partie</source>
        <translation>Load game</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Adversaire</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>Deux joueurs</source>
        <translation>Two players</translation>
    </message>
    <message>
        <source>L&apos;ordinateur joue les jaunes</source>
        <translation>Computer plays yellow</translation>
    </message>
    <message>
        <source>L&apos;ordinateur joue les rouges</source>
        <translation>Computer plays red</translation>
    </message>
    <message>
        <source>Débutant</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation>Intermediate</translation>
    </message>
    <message>
        <source>Fort</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Suggérer un coup</source>
        <translation>Suggest a move</translation>
    </message>
    <message>
        <source>Héberger une partie en réseau…</source>
        <translation>Host a network game…</translation>
    </message>
    <message>
        <source>Rejoindre une partie en réseau…</source>
        <translation>Join a network game…</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Règles du jeu</source>
        <translation>Rules of the game</translation>
    </message>
    <message>
        <source>À propos de Talvor4</source>
        <translation>About Talvor4</translation>
    </message>
    <message>
        <source>Mode de jeu</source>
        <translation>Game mode</translation>
    </message>
    <message>
        <source>4 pions alignés pour gagner</source>
        <translation>Four in a row to win</translation>
    </message>
    <message>
        <source>4 pions alignés pour perdre</source>
        <translation>Four in a row to lose</translation>
    </message>
    <message>
        <source>Ajouter pion bi aléatoirement</source>
        <translation>Add random bi pawns</translation>
    </message>
    <message>
        <source>Tornade</source>
        <translation>Tornado</translation>
    </message>
    <message>
        <source>Signaler si 3 pions sont alignés</source>
        <translation>Warn of three in a row</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Statistiques…</source>
        <translation>Statistics…</translation>
    </message>
    <message>
        <source>Afficher la valeur des coups</source>
        <translation>Show the value of each move</translation>
    </message>
</context>
<context>
    <name>HelpWindows</name>
    <message>
        <source>&lt;h3&gt;Talvor4 %1&lt;/h3&gt;&lt;p&gt;Quatre pions alignés, avec des aimants.&lt;/p&gt;&lt;p&gt;L&apos;ordinateur cherche le meilleur coup par une recherche alpha-bêta sur le plateau en bits, avec des livres d&apos;ouvertures calculés par le jeu lui-même.&lt;/p&gt;&lt;p&gt;Ce programme est un logiciel libre, sous la licence publique générale GNU, version 3 ou ultérieure ; il est fourni sans aucune garantie.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Talvor4 %1&lt;/h3&gt;&lt;p&gt;Four in a row, with magnets.&lt;/p&gt;&lt;p&gt;The computer looks for the best move with an alpha-beta search on a bitboard, helped by opening books the game computed itself.&lt;/p&gt;&lt;p&gt;This program is free software, under the GNU General Public License, version 3 or later; it comes with no warranty at all.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>À propos de Talvor4</source>
        <translation>About Talvor4</translation>
    </message>
    <message>
        <source>À propos de Qt</source>
        <translation>About Qt</translation>
    </message>
</context>
<context>
    <name>HostBox</name>
    <message>
        <source>Héberger une partie en réseau</source>
        <translation>Host a network game</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Adresses de cet ordinateur :</source>
        <translation>This computer&apos;s addresses:</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>En attente d&apos;un adversaire…</source>
        <translation>Waiting for an opponent…</translation>
    </message>
</context>
<context>
    <name>JoinDialog</name>
    <message>
        <source>Rejoindre une partie en réseau</source>
        <translation>Join a network game</translation>
    </message>
    <message>
        <source>Adresse :</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Rejoindre</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>Connexion…</source>
        <translation>Connecting…</translation>
    </message>
</context>
<context>
    <name>MoveValuesView</name>
    <message>
        <source>G</source>
        <comment>the move wins</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>N</source>
        <comment>the move draws</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>P</source>
        <comment>the move loses</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>Mémoire insuffisante pour afficher la valeur des coups</source>
        <translation>Not enough memory to show the value of each move</translation>
    </message>
</context>
<context>
    <name>NetworkController</name>
    <message>
        <source>La connexion avec l&apos;adversaire est perdue.
</source>
        <translation>The connection with the opponent is lost.
</translation>
    </message>
</context>
<context>
    <name>NetworkDialogs</name>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>OpponentController</name>
    <message>
        <source>Mémoire insuffisante pour l&apos;ordinateur : la partie continue à deux joueurs</source>
        <translation>Not enough memory for the computer: the game goes on for two players</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Erreur JPEG #%1</source>
        <translation>JPEG error #%1</translation>
    </message>
    <message>
        <source>Le fichier spécifié est introuvable.</source>
        <translation>The system cannot find the file specified.</translation>
    </message>
    <message>
        <source>Le chemin d&apos;accès spécifié est introuvable.</source>
        <translation>The system cannot find the path specified.</translation>
    </message>
    <message>
        <source>Accès refusé.</source>
        <translation>Access is denied.</translation>
    </message>
    <message>
        <source>Le système ne peut pas ouvrir le fichier.</source>
        <translation>The system cannot open the file.</translation>
    </message>
    <message>
        <source>Le nom de fichier ou l&apos;extension est trop long.</source>
        <translation>The file name or extension is too long.</translation>
    </message>
    <message>
        <source>Le nom du fichier ne peut pas être résolu par le système.</source>
        <translation>The name of the file cannot be resolved by the system.</translation>
    </message>
    <message>
        <source>La demande n&apos;a pas pu être exécutée en raison d&apos;une erreur d&apos;E/S de périphérique.</source>
        <translation>The request could not be performed because of an I/O device error.</translation>
    </message>
    <message>
        <source>Mémoire insuffisante pour traiter cette commande.</source>
        <translation>Not enough memory is available to process this command.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier &quot;%1&quot;. %2</source>
        <translation>Cannot open file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Image bitmap incorrecte</source>
        <translation>Invalid bitmap image</translation>
    </message>
    <message>
        <source>Extension de fichier image inconnue (.%1)</source>
        <translation>Unknown picture file extension (.%1)</translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>Règles du jeu</source>
        <translation>Rules of the game</translation>
    </message>
    <message>
        <source>Flèches le long de l&apos;aimant</source>
        <translation>Arrows along the magnet</translation>
    </message>
    <message>
        <source>Déplacer le pion en main d&apos;une ligne</source>
        <translation>Move the pawn in hand by one line</translation>
    </message>
    <message>
        <source>%1, %2 ou la flèche vers l&apos;aimant</source>
        <translation>%1, %2 or the arrow towards the magnet</translation>
    </message>
    <message>
        <source>Lâcher le pion</source>
        <translation>Drop the pawn</translation>
    </message>
    <message>
        <source>%1 ou %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>Ouvrir le menu au pion</source>
        <translation>Open the menu at the pawn</translation>
    </message>
    <message>
        <source>Fermer cette fenêtre</source>
        <translation>Close this window</translation>
    </message>
    <message>
        <source>Les touches</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Le but</source>
        <translation>The goal</translation>
    </message>
    <message>
        <source>Deux joueurs, rouge et jaune, lâchent chacun à son tour un pion dans le plateau de 7 colonnes sur 6 lignes. Le premier qui aligne quatre pions de sa couleur, à l&apos;horizontale, à la verticale ou en diagonale, gagne. Quand les deux réserves de 21 pions sont vides, ou le plateau plein, sans quatre pions alignés, la partie est nulle.</source>
        <translation>Two players, red and yellow, take turns dropping a pawn into the board of 7 columns and 6 rows. The first to line up four pawns of their colour, horizontally, vertically or diagonally, wins. When both supplies of 21 pawns are used up, or the board is full, without four in a row, the game is a draw.</translation>
    </message>
    <message>
        <source>Lâcher un pion</source>
        <translation>Dropping a pawn</translation>
    </message>
    <message>
        <source>Le pion à jouer attend hors du plateau, du côté opposé à l&apos;aimant, en face de la colonne (ou de la ligne) sous le pointeur : un clic le lâche. Glisser avec le bouton gauche enfoncé déplace la fenêtre, et relâcher le bouton sur le plateau lâche le pion. Au clavier, les flèches qui longent l&apos;aimant mènent le pion d&apos;une ligne à l&apos;autre ; Espace, Entrée ou la flèche tournée vers l&apos;aimant le lâchent.</source>
        <translation>The pawn to play waits outside the board, on the side opposite the magnet, in line with the column (or row) under the pointer: a click drops it. Dragging with the left button held down moves the window, and releasing the button over the board drops the pawn. With the keyboard, the arrows along the magnet move the pawn from line to line; Space, Return or the arrow pointing towards the magnet drop it.</translation>
    </message>
    <message>
        <source>Les aimants</source>
        <translation>The magnets</translation>
    </message>
    <message>
        <source>Les pions glissent, case par case, vers l&apos;aimant actif jusqu&apos;à rencontrer un autre pion ou le bord du plateau. Aimant en bas, ils tombent comme au jeu classique ; en haut, ils montent ; à gauche ou à droite, ils filent de côté le long des lignes. Le menu choisit l&apos;aimant, ce qui commence une nouvelle partie.</source>
        <translation>Pawns slide, cell by cell, towards the active magnet until they meet another pawn or the edge of the board. With the magnet at the bottom they fall as in the classic game; at the top, they rise; on the left or on the right, they run sideways along the rows. The menu chooses the magnet, which starts a new game.</translation>
    </message>
    <message>
        <source>Le pion bi</source>
        <translation>The bi pawn</translation>
    </message>
    <message>
        <source>Avec le pion bi, chaque coup a une chance sur 25 de donner un pion neutre au joueur suivant. Il compte pour les deux couleurs : avec trois pions d&apos;une même couleur, il aligne quatre pour cette couleur. Il est toujours pris dans la réserve des jaunes, et les rouges jouent après lui.</source>
        <translation>With bi pawns on, every move has one chance in 25 to give the next player a neutral pawn. It counts for both colours: with three pawns of one colour, it makes four in a row for that colour. It is always taken from yellow&apos;s supply, and red plays after it.</translation>
    </message>
    <message>
        <source>La tornade</source>
        <translation>The tornado</translation>
    </message>
    <message>
        <source>Avec la tornade, un compte à rebours près de l&apos;aimant descend de 20 à 0, d&apos;un pas par seconde. Au pas suivant, la tornade change l&apos;aimant au hasard, lâche le pion en main là où était le pointeur, et le compte repart. Il attend pendant qu&apos;un pion tombe ou qu&apos;une boîte est ouverte. Les pions déjà posés restent en place.</source>
        <translation>With the tornado on, a countdown beside the magnet goes from 20 down to 0, one step a second. On the next step, the tornado moves the magnet at random, drops the pawn in hand where the pointer was, and the count starts again. It waits while a pawn is falling or a box is open. Pawns already on the board stay where they are.</translation>
    </message>
    <message>
        <source>Pour perdre</source>
        <translation>To lose</translation>
    </message>
    <message>
        <source>Dans le mode pour perdre, celui qui aligne quatre pions de sa couleur perd la partie. Changer de mode commence une nouvelle partie.</source>
        <translation>In the lose mode, whoever lines up four pawns of their colour loses the game. Changing the mode starts a new game.</translation>
    </message>
    <message>
        <source>Trois pions alignés</source>
        <translation>Three in a row</translation>
    </message>
    <message>
        <source>Avec cette option, un signal sonore avertit chaque fois qu&apos;une ligne compte trois pions d&apos;une couleur (ou deux et un pion bi) à côté d&apos;une case libre, pour l&apos;un ou l&apos;autre joueur.</source>
        <translation>With this option on, a sound warns whenever a line holds three pawns of one colour (or two and a bi pawn) next to a free cell, for either player.</translation>
    </message>
    <message>
        <source>L&apos;ordinateur</source>
        <translation>The computer</translation>
    </message>
    <message>
        <source>L&apos;ordinateur joue les jaunes ou les rouges, à quatre niveaux : Débutant, Moyen, Fort et Expert. Il montre où il lâche son pion et réfléchit au plus une seconde. Le menu peut aussi suggérer un coup : il montre la ligne où l&apos;Expert lâcherait votre pion.</source>
        <translation>The computer plays yellow or red, at four levels: Beginner, Intermediate, Strong and Expert. It shows where it drops its pawn and thinks for a second at most. The menu can also suggest a move: it shows the line where Expert would drop your pawn.</translation>
    </message>
    <message>
        <source>Annuler un coup</source>
        <translation>Undoing a move</translation>
    </message>
    <message>
        <source>Annuler le coup reprend le dernier coup, puis le précédent, jusqu&apos;au début de la partie ; contre l&apos;ordinateur, sa réponse est reprise avec votre coup. Une nouvelle partie, un résultat annoncé ou une partie chargée ne laisse rien à annuler.</source>
        <translation>Undo takes back the last move, then the one before, back to the start of the game; against the computer, its reply is taken back with your move. A new game, an announced result or a loaded game leaves nothing to undo.</translation>
    </message>
    <message>
        <source>Jouer en réseau</source>
        <translation>Network play</translation>
    </message>
    <message>
        <source>Deux joueurs sur deux ordinateurs jouent par le réseau. L&apos;hôte propose la partie : sa boîte montre les adresses de l&apos;ordinateur, le port (4747 par défaut) et un code de quatre chiffres. L&apos;adversaire la rejoint avec une adresse et ce code. L&apos;aimant, le mode et les options de l&apos;hôte valent pour les deux. L&apos;hôte joue les rouges dans la première partie, puis les couleurs changent de camp à chaque partie. Si la connexion se perd, le plateau reste et la partie continue à deux joueurs.</source>
        <translation>Two players on two computers play over the network. The host offers the game: its box shows the computer&apos;s addresses, the port (4747 by default) and a four-digit code. The opponent joins with an address and that code. The host&apos;s magnet, mode and options hold for both. The host plays red in the first game, then the colours change sides with every game. If the connection is lost, the board stays and the game goes on for two players.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>Fichier introuvable</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Nom de fichier incorrect</source>
        <translation>Invalid file name</translation>
    </message>
    <message>
        <source>Trop de fichiers ouverts</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Accès au fichier refusé</source>
        <translation>File access denied</translation>
    </message>
    <message>
        <source>Lecture au-delà de la fin de fichier</source>
        <translation>Read beyond end of file</translation>
    </message>
    <message>
        <source>Disque plein</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>Saisie numérique incorrecte</source>
        <translation>Invalid numeric format</translation>
    </message>
    <message>
        <source>Ce nom ne désigne pas un fichier ordinaire</source>
        <translation>This name is not that of a regular file</translation>
    </message>
    <message>
        <source>Fichier trop volumineux pour une partie enregistrée</source>
        <translation>File too large for a saved game</translation>
    </message>
    <message>
        <source>Erreur E/S %1</source>
        <translation>I/O error %1</translation>
    </message>
    <message>
        <source>Ligne %1 : %2 %3</source>
        <translation>Line %1: %2 %3</translation>
    </message>
    <message>
        <source>type de pion incorrect</source>
        <translation>invalid pawn type</translation>
    </message>
    <message>
        <source>nombre de colonnes incorrect</source>
        <translation>invalid number of columns</translation>
    </message>
    <message>
        <source>nombre de lignes incorrect</source>
        <translation>invalid number of rows</translation>
    </message>
    <message>
        <source>contenu de case incorrect</source>
        <translation>invalid cell content</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Débutant</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation>Intermediate</translation>
    </message>
    <message>
        <source>Fort</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>%1, avec les rouges</source>
        <translation>%1, playing red</translation>
    </message>
    <message>
        <source>%1, avec les jaunes</source>
        <translation>%1, playing yellow</translation>
    </message>
    <message>
        <source>%1, aidé</source>
        <translation>%1, with help</translation>
    </message>
    <message>
        <source>En réseau, hôte</source>
        <translation>Network, as host</translation>
    </message>
    <message>
        <source>En réseau, invité</source>
        <translation>Network, as guest</translation>
    </message>
    <message>
        <source>Total contre l&apos;ordinateur</source>
        <translation>Total against the computer</translation>
    </message>
    <message>
        <source>Total en réseau</source>
        <translation>Total on the network</translation>
    </message>
    <message>
        <source>le système n&apos;a pas pu le lire</source>
        <translation>the system could not read it</translation>
    </message>
    <message>
        <source>sa lecture est interdite</source>
        <translation>reading it is not allowed</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>il est bien trop volumineux</source>
        <translation>it is far too large</translation>
    </message>
    <message>
        <source>il est vide</source>
        <translation>it is empty</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier de statistiques</source>
        <translation>it is not a statistics file</translation>
    </message>
    <message>
        <source>il vient d&apos;une version plus récente du jeu</source>
        <translation>it comes from a newer version of the game</translation>
    </message>
    <message>
        <source>il est tronqué</source>
        <translation>it is cut short</translation>
    </message>
    <message>
        <source>il contient une ligne inconnue</source>
        <translation>it holds an unknown line</translation>
    </message>
    <message>
        <source>un de ses nombres est mal écrit</source>
        <translation>one of its numbers is badly written</translation>
    </message>
    <message>
        <source>un de ses nombres est négatif</source>
        <translation>one of its numbers is negative</translation>
    </message>
    <message>
        <source>un de ses nombres est trop grand</source>
        <translation>one of its numbers is too large</translation>
    </message>
    <message>
        <source>ses séries de victoires ne tiennent pas dans ses victoires</source>
        <translation>its winning streaks are longer than its wins</translation>
    </message>
    <message>
        <source>une autre copie du jeu ne rend pas le fichier</source>
        <translation>another copy of the game does not let go of the file</translation>
    </message>
    <message>
        <source>le dossier ou le fichier des statistiques est protégé en écriture</source>
        <translation>the statistics folder or file is write-protected</translation>
    </message>
    <message>
        <source>le disque est plein</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>le système a refusé l&apos;écriture</source>
        <translation>the system refused the write</translation>
    </message>
    <message>
        <source>le fichier en place n&apos;a pas pu être lu</source>
        <translation>the file in place could not be read</translation>
    </message>
    <message>
        <source>Le fichier des statistiques est inutilisable (%1) ; il est laissé tel quel.</source>
        <translation>The statistics file cannot be used (%1); it is left as it is.</translation>
    </message>
    <message>
        <source>Le fichier des statistiques était inutilisable (%1) : il a été mis de côté sous le nom « %2 » et le compte repart de zéro.</source>
        <translation>The statistics file could not be used (%1): it was set aside as “%2” and counting starts again from zero.</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>4 pions alignés pour gagner</source>
        <translation>Four in a row to win</translation>
    </message>
    <message>
        <source>4 pions alignés pour perdre</source>
        <translation>Four in a row to lose</translation>
    </message>
    <message>
        <source>Rouges gagnent</source>
        <translation>Red wins</translation>
    </message>
    <message>
        <source>Jaunes gagnent</source>
        <translation>Yellow wins</translation>
    </message>
    <message>
        <source>Nulles</source>
        <translation>Draws</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Deux joueurs</source>
        <translation>Two players</translation>
    </message>
    <message>
        <source>Gagnées</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>Perdues</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>Plus longue série de victoires</source>
        <translation>Longest winning streak</translation>
    </message>
    <message>
        <source>Série en cours</source>
        <translation>Current streak</translation>
    </message>
    <message>
        <source>Victoires d&apos;affilée contre l&apos;ordinateur, sans aide :</source>
        <translation>Wins in a row against the computer, without help:</translation>
    </message>
    <message>
        <source>Remettre à zéro…</source>
        <translation>Reset…</translation>
    </message>
    <message>
        <source>Parties comptées : %1 (%2 pour gagner, %3 pour perdre)</source>
        <translation>Games counted: %1 (%2 to win, %3 to lose)</translation>
    </message>
    <message>
        <source>Effacer toutes les statistiques ? Ce qui est effacé ne peut pas être retrouvé.</source>
        <translation>Erase all statistics? What is erased cannot be recovered.</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Les statistiques n&apos;ont pas été remises à zéro : %1.</source>
        <translation>The statistics were not reset: %1.</translation>
    </message>
    <message>
        <source>Cette partie n&apos;a pas été comptée : %1.</source>
        <translation>This game was not counted: %1.</translation>
    </message>
</context>
<context>
    <name>TFrmTalvor4</name>
    <message>
        <source>Partie nulle</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Joueur %1 à gagné</source>
        <translation>Player %1 has won</translation>
    </message>
    <message>
        <source>Joueur %1 à perdu</source>
        <translation>Player %1 has lost</translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>© 2026 Équipe Talvor4</source>
        <translation>© 2026 The Talvor4 Team</translation>
    </message>
</context>
</TS>
