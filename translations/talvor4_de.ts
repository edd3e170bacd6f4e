<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="fr">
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
        <translation>Der Gastgeber hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>Personne n&apos;attend de partie à cette adresse.</source>
        <translation>An dieser Adresse wartet niemand auf ein Spiel.</translation>
    </message>
    <message>
        <source>Cette adresse n&apos;est pas valable ou reste introuvable.</source>
        <translation>Diese Adresse ist ungültig oder nicht auffindbar.</translation>
    </message>
    <message>
        <source>Le code est faux.</source>
        <translation>Der Code ist falsch.</translation>
    </message>
    <message>
        <source>L&apos;adversaire joue avec une autre version du jeu.</source>
        <translation>Der Gegner spielt mit einer anderen Version des Spiels.</translation>
    </message>
    <message>
        <source>L&apos;hôte joue déjà avec un autre adversaire.</source>
        <translation>Der Gastgeber spielt bereits mit einem anderen Gegner.</translation>
    </message>
    <message>
        <source>L&apos;adversaire n&apos;a pas répondu à temps.</source>
        <translation>Der Gegner hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>L&apos;adversaire a fermé la connexion.</source>
        <translation>Der Gegner hat die Verbindung beendet.</translation>
    </message>
    <message>
        <source>L&apos;adversaire a envoyé un message que le jeu ne comprend pas.</source>
        <translation>Der Gegner hat eine Nachricht geschickt, die das Spiel nicht versteht.</translation>
    </message>
    <message>
        <source>L&apos;adversaire a joué alors que ce n&apos;était pas son tour.</source>
        <translation>Der Gegner hat gezogen, obwohl er nicht an der Reihe war.</translation>
    </message>
    <message>
        <source>L&apos;adversaire a joué un coup impossible.</source>
        <translation>Der Gegner hat einen unmöglichen Zug gespielt.</translation>
    </message>
    <message>
        <source>Les deux plateaux ne sont plus identiques.</source>
        <translation>Die beiden Spielbretter stimmen nicht mehr überein.</translation>
    </message>
    <message>
        <source>L&apos;adversaire envoie trop de messages.</source>
        <translation>Der Gegner schickt zu viele Nachrichten.</translation>
    </message>
    <message>
        <source>Impossible d&apos;attendre un adversaire sur ce port.</source>
        <translation>Auf diesem Port kann nicht auf einen Gegner gewartet werden.</translation>
    </message>
    <message>
        <source>Trois codes faux ont été donnés : la partie n&apos;est plus proposée.</source>
        <translation>Dreimal wurde ein falscher Code eingegeben: Das Spiel wird nicht mehr angeboten.</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>Annuler le coup</source>
        <translation>Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Aimanter en haut</source>
        <translation>Magnet oben</translation>
    </message>
    <message>
        <source>Aimanter à gauche</source>
        <translation>Magnet links</translation>
    </message>
    <message>
        <source>Aimanter en bas</source>
        <translation>Magnet unten</translation>
    </message>
    <message>
        <source>Aimanter à droite</source>
        <translation>Magnet rechts</translation>
    </message>
    <message>
        <source>Recommencer</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Enregister la partie</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Charger une partie</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Adversaire</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Deux joueurs</source>
        <translation>Zwei Spieler</translation>
    </message>
    <message>
        <source>L&apos;ordinateur joue les jaunes</source>
        <translation>Computer spielt Gelb</translation>
    </message>
    <message>
        <source>L&apos;ordinateur joue les rouges</source>
        <translation>Computer spielt Rot</translation>
    </message>
    <message>
        <source>Débutant</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation>Fortgeschritten</translation>
    </message>
    <message>
        <source>Fort</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Suggérer un coup</source>
        <translation>Zug vorschlagen</translation>
    </message>
    <message>
        <source>Héberger une partie en réseau…</source>
        <translation>Netzwerkspiel eröffnen…</translation>
    </message>
    <message>
        <source>Rejoindre une partie en réseau…</source>
        <translation>Netzwerkspiel beitreten…</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Règles du jeu</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>À propos de Talvor4</source>
        <translation>Über Talvor4</translation>
    </message>
    <message>
        <source>Mode de jeu</source>
        <translation>Spielmodus</translation>
    </message>
    <message>
        <source>4 pions alignés pour gagner</source>
        <translation>Vier in einer Reihe gewinnen</translation>
    </message>
    <message>
        <source>4 pions alignés pour perdre</source>
        <translation>Vier in einer Reihe verlieren</translation>
    </message>
    <message>
        <source>Ajouter pion bi aléatoirement</source>
        <translation>Zufällig Bi-Steine einsetzen</translation>
    </message>
    <message>
        <source>Tornade</source>
        <translation>Tornado</translation>
    </message>
    <message>
        <source>Signaler si 3 pions sont alignés</source>
        <translation>Bei drei in einer Reihe warnen</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Statistiques…</source>
        <translation>Statistik…</translation>
    </message>
    <message>
        <source>Afficher la valeur des coups</source>
        <translation>Wert jedes Zuges anzeigen</translation>
    </message>
</context>
<context>
    <name>HelpWindows</name>
    <message>
        <source>&lt;h3&gt;Talvor4 %1&lt;/h3&gt;&lt;p&gt;Quatre pions alignés, avec des aimants.&lt;/p&gt;&lt;p&gt;L&apos;ordinateur cherche le meilleur coup par une recherche alpha-bêta sur le plateau en bits, avec des livres d&apos;ouvertures calculés par le jeu lui-même.&lt;/p&gt;&lt;p&gt;Ce programme est un logiciel libre, sous la licence publique générale GNU, version 3 ou ultérieure ; il est fourni sans aucune garantie.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Talvor4 %1&lt;/h3&gt;&lt;p&gt;Vier gewinnt, mit Magneten.&lt;/p&gt;&lt;p&gt;Der Computer sucht den besten Zug mit einer Alpha-Beta-Suche auf einem Bitboard, unterstützt von Eröffnungsbüchern, die das Spiel selbst berechnet hat.&lt;/p&gt;&lt;p&gt;Dieses Programm ist freie Software unter der GNU General Public License, Version 3 oder später; es wird ohne jede Gewährleistung bereitgestellt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>À propos de Talvor4</source>
        <translation>Über Talvor4</translation>
    </message>
    <message>
        <source>À propos de Qt</source>
        <translation>Über Qt</translation>
    </message>
</context>
<context>
    <name>HostBox</name>
    <message>
        <source>Héberger une partie en réseau</source>
        <translation>Netzwerkspiel eröffnen</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Adresses de cet ordinateur :</source>
        <translation>Adressen dieses Computers:</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>En attente d&apos;un adversaire…</source>
        <translation>Warten auf einen Gegner…</translation>
    </message>
</context>
<context>
    <name>JoinDialog</name>
    <message>
        <source>Rejoindre une partie en réseau</source>
        <translation>Netzwerkspiel beitreten</translation>
    </message>
    <message>
        <source>Adresse :</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Rejoindre</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Connexion…</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
</context>
<context>
    <name>MoveValuesView</name>
    <message>
        <source>G</source>
        <comment>the move wins</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>N</source>
        <comment>the move draws</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>P</source>
        <comment>the move loses</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>Mémoire insuffisante pour afficher la valeur des coups</source>
        <translation>Nicht genug Speicher, um den Wert jedes Zuges anzuzeigen</translation>
    </message>
</context>
<context>
    <name>NetworkController</name>
    <message>
        <source>La connexion avec l&apos;adversaire est perdue.
</source>
        <translation>Die Verbindung zum Gegner ist abgebrochen.
</translation>
    </message>
</context>
<context>
    <name>NetworkDialogs</name>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OpponentController</name>
    <message>
        <source>Mémoire insuffisante pour l&apos;ordinateur : la partie continue à deux joueurs</source>
        <translation>Nicht genug Speicher für den Computer: Das Spiel geht mit zwei Spielern weiter</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Erreur JPEG #%1</source>
        <translation>JPEG-Fehler Nr. %1</translation>
    </message>
    <message>
        <source>Le fichier spécifié est introuvable.</source>
        <translation>Die angegebene Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Le chemin d&apos;accès spécifié est introuvable.</source>
        <translation>Der angegebene Pfad wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Accès refusé.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
    <message>
        <source>Le système ne peut pas ouvrir le fichier.</source>
        <translation>Das System kann die Datei nicht öffnen.</translation>
    </message>
    <message>
        <source>Le nom de fichier ou l&apos;extension est trop long.</source>
        <translation>Der Dateiname oder die Erweiterung ist zu lang.</translation>
    </message>
    <message>
        <source>Le nom du fichier ne peut pas être résolu par le système.</source>
        <translation>Der Dateiname kann vom System nicht aufgelöst werden.</translation>
    </message>
    <message>
        <source>La demande n&apos;a pas pu être exécutée en raison d&apos;une erreur d&apos;E/S de périphérique.</source>
        <translation>Die Anforderung konnte wegen eines E/A-Gerätefehlers nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>Mémoire insuffisante pour traiter cette commande.</source>
        <translation>Nicht genügend Speicher für diesen Befehl.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Image bitmap incorrecte</source>
        <translation>Ungültiges Bitmap-Bild</translation>
    </message>
    <message>
        <source>Extension de fichier image inconnue (.%1)</source>
        <translation>Unbekannte Bilddateierweiterung (.%1)</translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>Règles du jeu</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>Flèches le long de l&apos;aimant</source>
        <translation>Pfeiltasten entlang des Magneten</translation>
    </message>
    <message>
        <source>Déplacer le pion en main d&apos;une ligne</source>
        <translation>Den Stein in der Hand um eine Reihe verschieben</translation>
    </message>
    <message>
        <source>%1, %2 ou la flèche vers l&apos;aimant</source>
        <translation>%1, %2 oder der Pfeil zum Magneten</translation>
    </message>
    <message>
        <source>Lâcher le pion</source>
        <translation>Den Stein fallen lassen</translation>
    </message>
    <message>
        <source>%1 ou %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Ouvrir le menu au pion</source>
        <translation>Das Menü am Stein öffnen</translation>
    </message>
    <message>
        <source>Fermer cette fenêtre</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>Les touches</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Le but</source>
        <translation>Das Ziel</translation>
    </message>
    <message>
        <source>Deux joueurs, rouge et jaune, lâchent chacun à son tour un pion dans le plateau de 7 colonnes sur 6 lignes. Le premier qui aligne quatre pions de sa couleur, à l&apos;horizontale, à la verticale ou en diagonale, gagne. Quand les deux réserves de 21 pions sont vides, ou le plateau plein, sans quatre pions alignés, la partie est nulle.</source>
        <translation>Zwei Spieler, Rot und Gelb, lassen abwechselnd einen Stein in das Spielbrett mit 7 Spalten und 6 Reihen fallen. Wer zuerst vier Steine seiner Farbe waagerecht, senkrecht oder diagonal in eine Reihe bringt, gewinnt. Sind beide Vorräte von 21 Steinen aufgebraucht oder ist das Brett voll, ohne dass vier in einer Reihe liegen, endet das Spiel unentschieden.</translation>
    </message>
    <message>
        <source>Lâcher un pion</source>
        <translation>Einen Stein fallen lassen</translation>
    </message>
    <message>
        <source>Le pion à jouer attend hors du plateau, du côté opposé à l&apos;aimant, en face de la colonne (ou de la ligne) sous le pointeur : un clic le lâche. Glisser avec le bouton gauche enfoncé déplace la fenêtre, et relâcher le bouton sur le plateau lâche le pion. Au clavier, les flèches qui longent l&apos;aimant mènent le pion d&apos;une ligne à l&apos;autre ; Espace, Entrée ou la flèche tournée vers l&apos;aimant le lâchent.</source>
        <translation>Der nächste Stein wartet außerhalb des Bretts, auf der dem Magneten gegenüberliegenden Seite, vor der Spalte (oder Reihe) unter dem Mauszeiger: Ein Klick lässt ihn fallen. Ziehen mit gedrückter linker Maustaste verschiebt das Fenster, und wer die Taste über dem Brett loslässt, lässt den Stein fallen. Mit der Tastatur bewegen die Pfeiltasten entlang des Magneten den Stein von Reihe zu Reihe; Leertaste, Eingabetaste oder der Pfeil zum Magneten lassen ihn fallen.</translation>
    </message>
    <message>
        <source>Les aimants</source>
        <translation>Die Magnete</translation>
    </message>
    <message>
        <source>Les pions glissent, case par case, vers l&apos;aimant actif jusqu&apos;à rencontrer un autre pion ou le bord du plateau. Aimant en bas, ils tombent comme au jeu classique ; en haut, ils montent ; à gauche ou à droite, ils filent de côté le long des lignes. Le menu choisit l&apos;aimant, ce qui commence une nouvelle partie.</source>
        <translation>Die Steine gleiten Feld für Feld zum aktiven Magneten, bis sie auf einen anderen Stein oder den Rand des Bretts treffen. Mit dem Magneten unten fallen sie wie im klassischen Spiel; oben steigen sie auf; links oder rechts gleiten sie seitwärts die Reihen entlang. Im Menü wird der Magnet gewählt, was ein neues Spiel beginnt.</translation>
    </message>
    <message>
        <source>Le pion bi</source>
        <translation>Der Bi-Stein</translation>
    </message>
    <message>
        <source>Avec le pion bi, chaque coup a une chance sur 25 de donner un pion neutre au joueur suivant. Il compte pour les deux couleurs : avec trois pions d&apos;une même couleur, il aligne quatre pour cette couleur. Il est toujours pris dans la réserve des jaunes, et les rouges jouent après lui.</source>
        <translation>Mit Bi-Steinen hat jeder Zug eine Chance von eins zu 25, dem nächsten Spieler einen neutralen Stein zu geben. Er zählt für beide Farben: Mit drei Steinen einer Farbe bildet er eine Viererreihe für diese Farbe. Er wird immer aus dem Vorrat von Gelb genommen, und danach ist Rot am Zug.</translation>
    </message>
    <message>
        <source>La tornade</source>
        <translation>Der Tornado</translation>
    </message>
    <message>
        <source>Avec la tornade, un compte à rebours près de l&apos;aimant descend de 20 à 0, d&apos;un pas par seconde. Au pas suivant, la tornade change l&apos;aimant au hasard, lâche le pion en main là où était le pointeur, et le compte repart. Il attend pendant qu&apos;un pion tombe ou qu&apos;une boîte est ouverte. Les pions déjà posés restent en place.</source>
        <translation>Mit dem Tornado zählt ein Countdown neben dem Magneten von 20 auf 0 herunter, einen Schritt pro Sekunde. Beim nächsten Schritt versetzt der Tornado den Magneten zufällig, lässt den Stein in der Hand dort fallen, wo der Mauszeiger war, und der Countdown beginnt von vorn. Er wartet, solange ein Stein fällt oder ein Dialog offen ist. Die Steine auf dem Brett bleiben, wo sie sind.</translation>
    </message>
    <message>
        <source>Pour perdre</source>
        <translation>Verlieren</translation>
    </message>
    <message>
        <source>Dans le mode pour perdre, celui qui aligne quatre pions de sa couleur perd la partie. Changer de mode commence une nouvelle partie.</source>
        <translation>Im Verlierer-Modus verliert, wer vier Steine seiner Farbe in eine Reihe bringt. Ein Wechsel des Modus beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <source>Trois pions alignés</source>
        <translation>Drei in einer Reihe</translation>
    </message>
    <message>
        <source>Avec cette option, un signal sonore avertit chaque fois qu&apos;une ligne compte trois pions d&apos;une couleur (ou deux et un pion bi) à côté d&apos;une case libre, pour l&apos;un ou l&apos;autre joueur.</source>
        <translation>Mit dieser Option warnt ein Ton, sobald eine Linie drei Steine einer Farbe (oder zwei und einen Bi-Stein) neben einem freien Feld enthält, für beide Spieler.</translation>
    </message>
    <message>
        <source>L&apos;ordinateur</source>
        <translation>Der Computer</translation>
    </message>
    <message>
        <source>L&apos;ordinateur joue les jaunes ou les rouges, à quatre niveaux : Débutant, Moyen, Fort et Expert. Il montre où il lâche son pion et réfléchit au plus une seconde. Le menu peut aussi suggérer un coup : il montre la ligne où l&apos;Expert lâcherait votre pion.</source>
        <translation>Der Computer spielt Gelb oder Rot, in vier Stufen: Anfänger, Fortgeschritten, Stark und Experte. Er zeigt, wo er seinen Stein fallen lässt, und denkt höchstens eine Sekunde nach. Das Menü kann auch einen Zug vorschlagen: Es zeigt die Reihe, in die der Experte Ihren Stein fallen lassen würde.</translation>
    </message>
    <message>
        <source>Annuler un coup</source>
        <translation>Einen Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Annuler le coup reprend le dernier coup, puis le précédent, jusqu&apos;au début de la partie ; contre l&apos;ordinateur, sa réponse est reprise avec votre coup. Une nouvelle partie, un résultat annoncé ou une partie chargée ne laisse rien à annuler.</source>
        <translation>Zurücknehmen macht den letzten Zug rückgängig, dann den davor, bis zum Anfang des Spiels; gegen den Computer wird seine Antwort mit Ihrem Zug zurückgenommen. Nach einem neuen Spiel, einem verkündeten Ergebnis oder einem geladenen Spiel gibt es nichts zurückzunehmen.</translation>
    </message>
    <message>
        <source>Jouer en réseau</source>
        <translation>Spielen im Netzwerk</translation>
    </message>
    <message>
        <source>Deux joueurs sur deux ordinateurs jouent par le réseau. L&apos;hôte propose la partie : sa boîte montre les adresses de l&apos;ordinateur, le port (4747 par défaut) et un code de quatre chiffres. L&apos;adversaire la rejoint avec une adresse et ce code. L&apos;aimant, le mode et les options de l&apos;hôte valent pour les deux. L&apos;hôte joue les rouges dans la première partie, puis les couleurs changent de camp à chaque partie. Si la connexion se perd, le plateau reste et la partie continue à deux joueurs.</source>
        <translation>Zwei Spieler an zwei Computern spielen über das Netzwerk. Der Gastgeber bietet das Spiel an: Sein Dialog zeigt die Adressen des Computers, den Port (standardmäßig 4747) und einen vierstelligen Code. Der Gegner tritt mit einer Adresse und diesem Code bei. Magnet, Modus und Optionen des Gastgebers gelten für beide. Der Gastgeber spielt im ersten Spiel Rot, danach wechseln die Farben mit jedem Spiel die Seite. Bricht die Verbindung ab, bleibt das Brett stehen und das Spiel geht mit zwei Spielern weiter.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>Fichier introuvable</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Nom de fichier incorrect</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Trop de fichiers ouverts</source>
        <translation>Zu viele geöffnete Dateien</translation>
    </message>
    <message>
        <source>Accès au fichier refusé</source>
        <translation>Dateizugriff verweigert</translation>
    </message>
    <message>
        <source>Lecture au-delà de la fin de fichier</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Disque plein</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Saisie numérique incorrecte</source>
        <translation>Ungültiges Zahlenformat</translation>
    </message>
    <message>
        <source>Ce nom ne désigne pas un fichier ordinaire</source>
        <translation>Dieser Name bezeichnet keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Fichier trop volumineux pour une partie enregistrée</source>
        <translation>Datei zu groß für ein gespeichertes Spiel</translation>
    </message>
    <message>
        <source>Erreur E/S %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>Ligne %1 : %2 %3</source>
        <translation>Zeile %1: %2 %3</translation>
    </message>
    <message>
        <source>type de pion incorrect</source>
        <translation>ungültige Steinart</translation>
    </message>
    <message>
        <source>nombre de colonnes incorrect</source>
        <translation>ungültige Spaltenzahl</translation>
    </message>
    <message>
        <source>nombre de lignes incorrect</source>
        <translation>ungültige Zeilenzahl</translation>
    </message>
    <message>
        <source>contenu de case incorrect</source>
        <translation>ungültiger Feldinhalt</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Débutant</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation>Fortgeschritten</translation>
    </message>
    <message>
        <source>Fort</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>%1, avec les rouges</source>
        <translation>%1, mit Rot</translation>
    </message>
    <message>
        <source>%1, avec les jaunes</source>
        <translation>%1, mit Gelb</translation>
    </message>
    <message>
        <source>%1, aidé</source>
        <translation>%1, mit Hilfe</translation>
    </message>
    <message>
        <source>En réseau, hôte</source>
        <translation>Netzwerk, als Gastgeber</translation>
    </message>
    <message>
        <source>En réseau, invité</source>
        <translation>Netzwerk, als Gast</translation>
    </message>
    <message>
        <source>Total contre l&apos;ordinateur</source>
        <translation>Summe gegen den Computer</translation>
    </message>
    <message>
        <source>Total en réseau</source>
        <translation>Summe im Netzwerk</translation>
    </message>
    <message>
        <source>le système n&apos;a pas pu le lire</source>
        <translation>das System konnte sie nicht lesen</translation>
    </message>
    <message>
        <source>sa lecture est interdite</source>
        <translation>sie darf nicht gelesen werden</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>il est bien trop volumineux</source>
        <translation>sie ist viel zu groß</translation>
    </message>
    <message>
        <source>il est vide</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier de statistiques</source>
        <translation>sie ist keine Statistikdatei</translation>
    </message>
    <message>
        <source>il vient d&apos;une version plus récente du jeu</source>
        <translation>sie stammt von einer neueren Version des Spiels</translation>
    </message>
    <message>
        <source>il est tronqué</source>
        <translation>sie ist unvollständig</translation>
    </message>
    <message>
        <source>il contient une ligne inconnue</source>
        <translation>sie enthält eine unbekannte Zeile</translation>
    </message>
    <message>
        <source>un de ses nombres est mal écrit</source>
        <translation>eine ihrer Zahlen ist fehlerhaft geschrieben</translation>
    </message>
    <message>
        <source>un de ses nombres est négatif</source>
        <translation>eine ihrer Zahlen ist negativ</translation>
    </message>
    <message>
        <source>un de ses nombres est trop grand</source>
        <translation>eine ihrer Zahlen ist zu groß</translation>
    </message>
    <message>
        <source>ses séries de victoires ne tiennent pas dans ses victoires</source>
        <translation>ihre Siegesserien sind länger als ihre Siege</translation>
    </message>
    <message>
        <source>une autre copie du jeu ne rend pas le fichier</source>
        <translation>eine andere Instanz des Spiels gibt die Datei nicht frei</translation>
    </message>
    <message>
        <source>le dossier ou le fichier des statistiques est protégé en écriture</source>
        <translation>der Ordner oder die Datei der Statistik ist schreibgeschützt</translation>
    </message>
    <message>
        <source>le disque est plein</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>le système a refusé l&apos;écriture</source>
        <translation>das System hat das Schreiben verweigert</translation>
    </message>
    <message>
        <source>le fichier en place n&apos;a pas pu être lu</source>
        <translation>die vorhandene Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Le fichier des statistiques est inutilisable (%1) ; il est laissé tel quel.</source>
        <translation>Die Statistikdatei ist unbrauchbar (%1); sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>Le fichier des statistiques était inutilisable (%1) : il a été mis de côté sous le nom « %2 » et le compte repart de zéro.</source>
        <translation>Die Statistikdatei war unbrauchbar (%1): Sie wurde als „%2“ beiseitegelegt, und die Zählung beginnt wieder bei null.</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>4 pions alignés pour gagner</source>
        <translation>Vier in einer Reihe gewinnen</translation>
    </message>
    <message>
        <source>4 pions alignés pour perdre</source>
        <translation>Vier in einer Reihe verlieren</translation>
    </message>
    <message>
        <source>Rouges gagnent</source>
        <translation>Rot gewinnt</translation>
    </message>
    <message>
        <source>Jaunes gagnent</source>
        <translation>Gelb gewinnt</translation>
    </message>
    <message>
        <source>Nulles</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Deux joueurs</source>
        <translation>Zwei Spieler</translation>
    </message>
    <message>
        <source>Gagnées</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Perdues</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Plus longue série de victoires</source>
        <translation>Längste Siegesserie</translation>
    </message>
    <message>
        <source>Série en cours</source>
        <translation>Aktuelle Serie</translation>
    </message>
    <message>
        <source>Victoires d&apos;affilée contre l&apos;ordinateur, sans aide :</source>
        <translation>Siege in Folge gegen den Computer, ohne Hilfe:</translation>
    </message>
    <message>
        <source>Remettre à zéro…</source>
        <translation>Zurücksetzen…</translation>
    </message>
    <message>
        <source>Parties comptées : %1 (%2 pour gagner, %3 pour perdre)</source>
        <translation>Gezählte Partien: %1 (%2 zum Gewinnen, %3 zum Verlieren)</translation>
    </message>
    <message>
        <source>Effacer toutes les statistiques ? Ce qui est effacé ne peut pas être retrouvé.</source>
        <translation>Alle Statistiken löschen? Gelöschtes kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Les statistiques n&apos;ont pas été remises à zéro : %1.</source>
        <translation>Die Statistik wurde nicht zurückgesetzt: %1.</translation>
    </message>
    <message>
        <source>Cette partie n&apos;a pas été comptée : %1.</source>
        <translation>Diese Partie wurde nicht gezählt: %1.</translation>
    </message>
</context>
<context>
    <name>TFrmTalvor4</name>
    <message>
        <source>Partie nulle</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Joueur %1 à gagné</source>
        <translation>Spieler %1 hat gewonnen</translation>
    </message>
    <message>
        <source>Joueur %1 à perdu</source>
        <translation>Spieler %1 hat verloren</translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>© 2026 Équipe Talvor4</source>
        <translation>© 2026 Das Talvor4-Team</translation>
    </message>
</context>
</TS>
