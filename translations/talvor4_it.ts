<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="fr">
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
        <translation>L&apos;host ha rifiutato la connessione.</translation>
    </message>
    <message>
        <source>Personne n&apos;attend de partie à cette adresse.</source>
        <translation>Nessuno attende una partita a questo indirizzo.</translation>
    </message>
    <message>
        <source>Cette adresse n&apos;est pas valable ou reste introuvable.</source>
        <translation>Questo indirizzo non è valido o non si trova.</translation>
    </message>
    <message>
        <source>Le code est faux.</source>
        <translation>Il codice è sbagliato.</translation>
    </message>
    <message>
        <source>L&apos;adversaire joue avec une autre version du jeu.</source>
        <translation>L&apos;avversario gioca con un&apos;altra versione del gioco.</translation>
    </message>
    <message>
        <source>L&apos;hôte joue déjà avec un autre adversaire.</source>
        <translation>L&apos;host sta già giocando con un altro avversario.</translation>
    </message>
    <message>
        <source>L&apos;adversaire n&apos;a pas répondu à temps.</source>
        <translation>L&apos;avversario non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>L&apos;adversaire a fermé la connexion.</source>
        <translation>L&apos;avversario ha chiuso la connessione.</translation>
    </message>
    <message>
        <source>L&apos;adversaire a envoyé un message que le jeu ne comprend pas.</source>
        <translation>L&apos;avversario ha inviato un messaggio che il gioco non capisce.</translation>
    </message>
    <message>
        <source>L&apos;adversaire a joué alors que ce n&apos;était pas son tour.</source>
        <translation>L&apos;avversario ha giocato quando non era il suo turno.</translation>
    </message>
    <message>
        <source>L&apos;adversaire a joué un coup impossible.</source>
        <translation>L&apos;avversario ha giocato una mossa impossibile.</translation>
    </message>
    <message>
        <source>Les deux plateaux ne sont plus identiques.</source>
        <translation>Le due griglie non sono più identiche.</translation>
    </message>
    <message>
        <source>L&apos;adversaire envoie trop de messages.</source>
        <translation>L&apos;avversario invia troppi messaggi.</translation>
    </message>
    <message>
        <source>Impossible d&apos;attendre un adversaire sur ce port.</source>
        <translation>Impossibile attendere un avversario su questa porta.</translation>
    </message>
    <message>
        <source>Trois codes faux ont été donnés : la partie n&apos;est plus proposée.</source>
        <translation>Sono stati dati tre codici sbagliati: la partita non è più offerta.</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>Annuler le coup</source>
        <translation>Annulla la mossa</translation>
    </message>
    <message>
        <source>Aimanter en haut</source>
        <translation>Magnete in alto</translation>
    </message>
    <message>
        <source>Aimanter à gauche</source>
        <translation>Magnete a sinistra</translation>
    </message>
    <message>
        <source>Aimanter en bas</source>
        <translation>Magnete in basso</translation>
    </message>
    <message>
        <source>Aimanter à droite</source>
        <translation>Magnete a destra</translation>
    </message>
    <message>
        <source>Recommencer</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Enregister la partie</source>
        <translation>Salva la partita</translation>
    </message>
    <message>
        <source>Charger une partie</source>
        <translation>Carica una partita</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Adversaire</source>
        <translation>Avversario</translation>
    </message>
    <message>
        <source>Deux joueurs</source>
        <translation>Due giocatori</translation>
    </message>
    <message>
        <source>L&apos;ordinateur joue les jaunes</source>
        <translation>Il computer gioca con i gialli</translation>
    </message>
    <message>
        <source>L&apos;ordinateur joue les rouges</source>
        <translation>Il computer gioca con i rossi</translation>
    </message>
    <message>
        <source>Débutant</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Fort</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>Suggérer un coup</source>
        <translation>Suggerisci una mossa</translation>
    </message>
    <message>
        <source>Héberger une partie en réseau…</source>
        <translation>Ospita una partita in rete…</translation>
    </message>
    <message>
        <source>Rejoindre une partie en réseau…</source>
        <translation>Partecipa a una partita in rete…</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Règles du jeu</source>
        <translation>Regole del gioco</translation>
    </message>
    <message>
        <source>À propos de Talvor4</source>
        <translation>Informazioni su Talvor4</translation>
    </message>
    <message>
        <source>Mode de jeu</source>
        <translation>Modalità di gioco</translation>
    </message>
    <message>
        <source>4 pions alignés pour gagner</source>
        <translation>4 in fila per vincere</translation>
    </message>
    <message>
        <source>4 pions alignés pour perdre</source>
        <translation>4 in fila per perdere</translation>
    </message>
    <message>
        <source>Ajouter pion bi aléatoirement</source>
        <translation>Aggiungi pedine bi a caso</translation>
    </message>
    <message>
        <source>Tornade</source>
        <translation>Tornado</translation>
    </message>
    <message>
        <source>Signaler si 3 pions sont alignés</source>
        <translation>Segnala 3 pedine in fila</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Statistiques…</source>
        <translation>Statistiche…</translation>
    </message>
    <message>
        <source>Afficher la valeur des coups</source>
        <translation>Mostra il valore di ogni mossa</translation>
    </message>
</context>
<context>
    <name>HelpWindows</name>
    <message>
        <source>&lt;h3&gt;Talvor4 %1&lt;/h3&gt;&lt;p&gt;Quatre pions alignés, avec des aimants.&lt;/p&gt;&lt;p&gt;L&apos;ordinateur cherche le meilleur coup par une recherche alpha-bêta sur le plateau en bits, avec des livres d&apos;ouvertures calculés par le jeu lui-même.&lt;/p&gt;&lt;p&gt;Ce programme est un logiciel libre, sous la licence publique générale GNU, version 3 ou ultérieure ; il est fourni sans aucune garantie.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Talvor4 %1&lt;/h3&gt;&lt;p&gt;Forza quattro, con i magneti.&lt;/p&gt;&lt;p&gt;Il computer cerca la mossa migliore con una ricerca alfa-beta su una griglia di bit, aiutato da libri di aperture calcolati dal gioco stesso.&lt;/p&gt;&lt;p&gt;Questo programma è software libero, sotto la GNU General Public License, versione 3 o successiva; è fornito senza alcuna garanzia.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>À propos de Talvor4</source>
        <translation>Informazioni su Talvor4</translation>
    </message>
    <message>
        <source>À propos de Qt</source>
        <translation>Informazioni su Qt</translation>
    </message>
</context>
<context>
    <name>HostBox</name>
    <message>
        <source>Héberger une partie en réseau</source>
        <translation>Ospita una partita in rete</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Adresses de cet ordinateur :</source>
        <translation>Indirizzi di questo computer:</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Codice:</translation>
    </message>
    <message>
        <source>En attente d&apos;un adversaire…</source>
        <translation>In attesa di un avversario…</translation>
    </message>
</context>
<context>
    <name>JoinDialog</name>
    <message>
        <source>Rejoindre une partie en réseau</source>
        <translation>Partecipa a una partita in rete</translation>
    </message>
    <message>
        <source>Adresse :</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Codice:</translation>
    </message>
    <message>
        <source>Rejoindre</source>
        <translation>Partecipa</translation>
    </message>
    <message>
        <source>Connexion…</source>
        <translation>Connessione in corso…</translation>
    </message>
</context>
<context>
    <name>MoveValuesView</name>
    <message>
        <source>G</source>
        <comment>the move wins</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>N</source>
        <comment>the move draws</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>P</source>
        <comment>the move loses</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>Mémoire insuffisante pour afficher la valeur des coups</source>
        <translation>Memoria insufficiente per mostrare il valore di ogni mossa</translation>
    </message>
</context>
<context>
    <name>NetworkController</name>
    <message>
        <source>La connexion avec l&apos;adversaire est perdue.
</source>
        <translation>La connessione con l&apos;avversario si è interrotta.
</translation>
    </message>
</context>
<context>
    <name>NetworkDialogs</name>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>OpponentController</name>
    <message>
        <source>Mémoire insuffisante pour l&apos;ordinateur : la partie continue à deux joueurs</source>
        <translation>Memoria insufficiente per il computer: la partita continua a due giocatori</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Erreur JPEG #%1</source>
        <translation>Errore JPEG n. %1</translation>
    </message>
    <message>
        <source>Le fichier spécifié est introuvable.</source>
        <translation>Impossibile trovare il file specificato.</translation>
    </message>
    <message>
        <source>Le chemin d&apos;accès spécifié est introuvable.</source>
        <translation>Impossibile trovare il percorso specificato.</translation>
    </message>
    <message>
        <source>Accès refusé.</source>
        <translation>Accesso negato.</translation>
    </message>
    <message>
        <source>Le système ne peut pas ouvrir le fichier.</source>
        <translation>Il sistema non può aprire il file.</translation>
    </message>
    <message>
        <source>Le nom de fichier ou l&apos;extension est trop long.</source>
        <translation>Il nome del file o l&apos;estensione è troppo lungo.</translation>
    </message>
    <message>
        <source>Le nom du fichier ne peut pas être résolu par le système.</source>
        <translation>Il sistema non può risolvere il nome del file.</translation>
    </message>
    <message>
        <source>La demande n&apos;a pas pu être exécutée en raison d&apos;une erreur d&apos;E/S de périphérique.</source>
        <translation>Impossibile eseguire la richiesta a causa di un errore di I/O del dispositivo.</translation>
    </message>
    <message>
        <source>Mémoire insuffisante pour traiter cette commande.</source>
        <translation>Memoria insufficiente per elaborare questo comando.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file «%1». %2</translation>
    </message>
    <message>
        <source>Image bitmap incorrecte</source>
        <translation>Immagine bitmap non valida</translation>
    </message>
    <message>
        <source>Extension de fichier image inconnue (.%1)</source>
        <translation>Estensione del file immagine sconosciuta (.%1)</translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>Règles du jeu</source>
        <translation>Regole del gioco</translation>
    </message>
    <message>
        <source>Flèches le long de l&apos;aimant</source>
        <translation>Frecce lungo il magnete</translation>
    </message>
    <message>
        <source>Déplacer le pion en main d&apos;une ligne</source>
        <translation>Spostare di una riga la pedina in mano</translation>
    </message>
    <message>
        <source>%1, %2 ou la flèche vers l&apos;aimant</source>
        <translation>%1, %2 o la freccia verso il magnete</translation>
    </message>
    <message>
        <source>Lâcher le pion</source>
        <translation>Lasciare cadere la pedina</translation>
    </message>
    <message>
        <source>%1 ou %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Ouvrir le menu au pion</source>
        <translation>Aprire il menu presso la pedina</translation>
    </message>
    <message>
        <source>Fermer cette fenêtre</source>
        <translation>Chiudere questa finestra</translation>
    </message>
    <message>
        <source>Les touches</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Le but</source>
        <translation>Lo scopo</translation>
    </message>
    <message>
        <source>Deux joueurs, rouge et jaune, lâchent chacun à son tour un pion dans le plateau de 7 colonnes sur 6 lignes. Le premier qui aligne quatre pions de sa couleur, à l&apos;horizontale, à la verticale ou en diagonale, gagne. Quand les deux réserves de 21 pions sont vides, ou le plateau plein, sans quatre pions alignés, la partie est nulle.</source>
        <translation>Due giocatori, rosso e giallo, lasciano cadere a turno una pedina nella griglia di 7 colonne e 6 righe. Vince il primo che allinea quattro pedine del proprio colore in orizzontale, in verticale o in diagonale. Quando le due riserve di 21 pedine sono esaurite, o la griglia è piena, senza quattro pedine allineate, la partita è patta.</translation>
    </message>
    <message>
        <source>Lâcher un pion</source>
        <translation>Lasciare cadere una pedina</translation>
    </message>
    <message>
        <source>Le pion à jouer attend hors du plateau, du côté opposé à l&apos;aimant, en face de la colonne (ou de la ligne) sous le pointeur : un clic le lâche. Glisser avec le bouton gauche enfoncé déplace la fenêtre, et relâcher le bouton sur le plateau lâche le pion. Au clavier, les flèches qui longent l&apos;aimant mènent le pion d&apos;une ligne à l&apos;autre ; Espace, Entrée ou la flèche tournée vers l&apos;aimant le lâchent.</source>
        <translation>La pedina da giocare attende fuori dalla griglia, dal lato opposto al magnete, davanti alla colonna (o alla riga) sotto il puntatore: un clic la lascia cadere. Trascinare con il tasto sinistro premuto sposta la finestra, e rilasciare il tasto sopra la griglia fa cadere la pedina. Con la tastiera, le frecce lungo il magnete spostano la pedina da una riga all&apos;altra; Spazio, Invio o la freccia rivolta verso il magnete la lasciano cadere.</translation>
    </message>
    <message>
        <source>Les aimants</source>
        <translation>I magneti</translation>
    </message>
    <message>
        <source>Les pions glissent, case par case, vers l&apos;aimant actif jusqu&apos;à rencontrer un autre pion ou le bord du plateau. Aimant en bas, ils tombent comme au jeu classique ; en haut, ils montent ; à gauche ou à droite, ils filent de côté le long des lignes. Le menu choisit l&apos;aimant, ce qui commence une nouvelle partie.</source>
        <translation>Le pedine scivolano, casella dopo casella, verso il magnete attivo finché incontrano un&apos;altra pedina o il bordo della griglia. Con il magnete in basso cadono come nel gioco classico; in alto salgono; a sinistra o a destra scorrono di lato lungo le righe. Il menu sceglie il magnete, e così inizia una nuova partita.</translation>
    </message>
    <message>
        <source>Le pion bi</source>
        <translation>La pedina bi</translation>
    </message>
    <message>
        <source>Avec le pion bi, chaque coup a une chance sur 25 de donner un pion neutre au joueur suivant. Il compte pour les deux couleurs : avec trois pions d&apos;une même couleur, il aligne quatre pour cette couleur. Il est toujours pris dans la réserve des jaunes, et les rouges jouent après lui.</source>
        <translation>Con le pedine bi, ogni mossa ha una probabilità su 25 di dare al giocatore successivo una pedina neutra. Vale per entrambi i colori: con tre pedine dello stesso colore, forma quattro in fila per quel colore. Viene sempre presa dalla riserva dei gialli, e dopo di essa giocano i rossi.</translation>
    </message>
    <message>
        <source>La tornade</source>
        <translation>Il tornado</translation>
    </message>
    <message>
        <source>Avec la tornade, un compte à rebours près de l&apos;aimant descend de 20 à 0, d&apos;un pas par seconde. Au pas suivant, la tornade change l&apos;aimant au hasard, lâche le pion en main là où était le pointeur, et le compte repart. Il attend pendant qu&apos;un pion tombe ou qu&apos;une boîte est ouverte. Les pions déjà posés restent en place.</source>
        <translation>Con il tornado, un conto alla rovescia accanto al magnete scende da 20 a 0, un passo al secondo. Al passo successivo il tornado sposta il magnete a caso, lascia cadere la pedina in mano dove si trovava il puntatore e il conto riparte. Si ferma mentre una pedina cade o una finestra è aperta. Le pedine già sulla griglia restano al loro posto.</translation>
    </message>
    <message>
        <source>Pour perdre</source>
        <translation>Per perdere</translation>
    </message>
    <message>
        <source>Dans le mode pour perdre, celui qui aligne quatre pions de sa couleur perd la partie. Changer de mode commence une nouvelle partie.</source>
        <translation>Nella modalità per perdere, chi allinea quattro pedine del proprio colore perde la partita. Cambiare modalità fa iniziare una nuova partita.</translation>
    </message>
    <message>
        <source>Trois pions alignés</source>
        <translation>Tre in fila</translation>
    </message>
    <message>
        <source>Avec cette option, un signal sonore avertit chaque fois qu&apos;une ligne compte trois pions d&apos;une couleur (ou deux et un pion bi) à côté d&apos;une case libre, pour l&apos;un ou l&apos;autre joueur.</source>
        <translation>Con questa opzione, un suono avverte ogni volta che una linea contiene tre pedine di un colore (o due e una pedina bi) accanto a una casella libera, per l&apos;uno o per l&apos;altro giocatore.</translation>
    </message>
    <message>
        <source>L&apos;ordinateur</source>
        <translation>Il computer</translation>
    </message>
    <message>
        <source>L&apos;ordinateur joue les jaunes ou les rouges, à quatre niveaux : Débutant, Moyen, Fort et Expert. Il montre où il lâche son pion et réfléchit au plus une seconde. Le menu peut aussi suggérer un coup : il montre la ligne où l&apos;Expert lâcherait votre pion.</source>
        <translation>Il computer gioca con i gialli o con i rossi, a quattro livelli: Principiante, Intermedio, Forte ed Esperto. Mostra dove lascia cadere la sua pedina e riflette al massimo un secondo. Il menu può anche suggerire una mossa: mostra la riga in cui l&apos;Esperto lascerebbe cadere la vostra pedina.</translation>
    </message>
    <message>
        <source>Annuler un coup</source>
        <translation>Annullare una mossa</translation>
    </message>
    <message>
        <source>Annuler le coup reprend le dernier coup, puis le précédent, jusqu&apos;au début de la partie ; contre l&apos;ordinateur, sa réponse est reprise avec votre coup. Une nouvelle partie, un résultat annoncé ou une partie chargée ne laisse rien à annuler.</source>
        <translation>Annulla ritira l&apos;ultima mossa, poi la precedente, fino all&apos;inizio della partita; contro il computer, la sua risposta viene ritirata insieme alla vostra mossa. Una nuova partita, un risultato annunciato o una partita caricata non lasciano nulla da annullare.</translation>
    </message>
    <message>
        <source>Jouer en réseau</source>
        <translation>Giocare in rete</translation>
    </message>
    <message>
        <source>Deux joueurs sur deux ordinateurs jouent par le réseau. L&apos;hôte propose la partie : sa boîte montre les adresses de l&apos;ordinateur, le port (4747 par défaut) et un code de quatre chiffres. L&apos;adversaire la rejoint avec une adresse et ce code. L&apos;aimant, le mode et les options de l&apos;hôte valent pour les deux. L&apos;hôte joue les rouges dans la première partie, puis les couleurs changent de camp à chaque partie. Si la connexion se perd, le plateau reste et la partie continue à deux joueurs.</source>
        <translation>Due giocatori su due computer giocano in rete. L&apos;host offre la partita: la sua finestra mostra gli indirizzi del computer, la porta (4747 per impostazione predefinita) e un codice di quattro cifre. L&apos;avversario si unisce con un indirizzo e quel codice. Il magnete, la modalità e le opzioni dell&apos;host valgono per entrambi. L&apos;host gioca con i rossi nella prima partita, poi i colori si scambiano a ogni partita. Se la connessione si interrompe, la griglia resta e la partita continua a due giocatori.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>Fichier introuvable</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Nom de fichier incorrect</source>
        <translation>Nome del file non valido</translation>
    </message>
    <message>
        <source>Trop de fichiers ouverts</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>Accès au fichier refusé</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>Lecture au-delà de la fin de fichier</source>
        <translation>Lettura oltre la fine del file</translation>
    </message>
    <message>
        <source>Disque plein</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>Saisie numérique incorrecte</source>
        <translation>Formato numerico non valido</translation>
    </message>
    <message>
        <source>Ce nom ne désigne pas un fichier ordinaire</source>
        <translation>Questo nome non indica un file normale</translation>
    </message>
    <message>
        <source>Fichier trop volumineux pour une partie enregistrée</source>
        <translation>File troppo grande per una partita salvata</translation>
    </message>
    <message>
        <source>Erreur E/S %1</source>
        <translation>Errore di I/O %1</translation>
    </message>
    <message>
        <source>Ligne %1 : %2 %3</source>
        <translation>Riga %1: %2 %3</translation>
    </message>
    <message>
        <source>type de pion incorrect</source>
        <translation>tipo di pedina non valido</translation>
    </message>
    <message>
        <source>nombre de colonnes incorrect</source>
        <translation>numero di colonne non valido</translation>
    </message>
    <message>
        <source>nombre de lignes incorrect</source>
        <translation>numero di righe non valido</translation>
    </message>
    <message>
        <source>contenu de case incorrect</source>
        <translation>contenuto della casella non valido</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Débutant</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Fort</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>%1, avec les rouges</source>
        <translation>%1, con i rossi</translation>
    </message>
    <message>
        <source>%1, avec les jaunes</source>
        <translation>%1, con i gialli</translation>
    </message>
    <message>
        <source>%1, aidé</source>
        <translation>%1, con aiuto</translation>
    </message>
    <message>
        <source>En réseau, hôte</source>
        <translation>In rete, come host</translation>
    </message>
    <message>
        <source>En réseau, invité</source>
        <translation>In rete, come ospite</translation>
    </message>
    <message>
        <source>Total contre l&apos;ordinateur</source>
        <translation>Totale contro il computer</translation>
    </message>
    <message>
        <source>Total en réseau</source>
        <translation>Totale in rete</translation>
    </message>
    <message>
        <source>le système n&apos;a pas pu le lire</source>
        <translation>il sistema non è riuscito a leggerlo</translation>
    </message>
    <message>
        <source>sa lecture est interdite</source>
        <translation>non è consentito leggerlo</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>il est bien trop volumineux</source>
        <translation>è decisamente troppo grande</translation>
    </message>
    <message>
        <source>il est vide</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier de statistiques</source>
        <translation>non è un file di statistiche</translation>
    </message>
    <message>
        <source>il vient d&apos;une version plus récente du jeu</source>
        <translation>proviene da una versione più recente del gioco</translation>
    </message>
    <message>
        <source>il est tronqué</source>
        <translation>è troncato</translation>
    </message>
    <message>
        <source>il contient une ligne inconnue</source>
        <translation>contiene una riga sconosciuta</translation>
    </message>
    <message>
        <source>un de ses nombres est mal écrit</source>
        <translation>uno dei suoi numeri è scritto male</translation>
    </message>
    <message>
        <source>un de ses nombres est négatif</source>
        <translation>uno dei suoi numeri è negativo</translation>
    </message>
    <message>
        <source>un de ses nombres est trop grand</source>
        <translation>uno dei suoi numeri è troppo grande</translation>
    </message>
    <message>
        <source>ses séries de victoires ne tiennent pas dans ses victoires</source>
        <translation>le sue serie di vittorie sono più lunghe delle sue vittorie</translation>
    </message>
    <message>
        <source>une autre copie du jeu ne rend pas le fichier</source>
        <translation>un&apos;altra copia del gioco non rilascia il file</translation>
    </message>
    <message>
        <source>le dossier ou le fichier des statistiques est protégé en écriture</source>
        <translation>la cartella o il file delle statistiche è protetto da scrittura</translation>
    </message>
    <message>
        <source>le disque est plein</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>le système a refusé l&apos;écriture</source>
        <translation>il sistema ha rifiutato la scrittura</translation>
    </message>
    <message>
        <source>le fichier en place n&apos;a pas pu être lu</source>
        <translation>non è stato possibile leggere il file presente</translation>
    </message>
    <message>
        <source>Le fichier des statistiques est inutilisable (%1) ; il est laissé tel quel.</source>
        <translation>Il file delle statistiche è inutilizzabile (%1); viene lasciato così com&apos;è.</translation>
    </message>
    <message>
        <source>Le fichier des statistiques était inutilisable (%1) : il a été mis de côté sous le nom « %2 » et le compte repart de zéro.</source>
        <translation>Il file delle statistiche era inutilizzabile (%1): è stato messo da parte con il nome «%2» e il conteggio riparte da zero.</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>4 pions alignés pour gagner</source>
        <translation>4 in fila per vincere</translation>
    </message>
    <message>
        <source>4 pions alignés pour perdre</source>
        <translation>4 in fila per perdere</translation>
    </message>
    <message>
        <source>Rouges gagnent</source>
        <translation>Vincono i rossi</translation>
    </message>
    <message>
        <source>Jaunes gagnent</source>
        <translation>Vincono i gialli</translation>
    </message>
    <message>
        <source>Nulles</source>
        <translation>Pareggi</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Deux joueurs</source>
        <translation>Due giocatori</translation>
    </message>
    <message>
        <source>Gagnées</source>
        <translation>Vinte</translation>
    </message>
    <message>
        <source>Perdues</source>
        <translation>Perse</translation>
    </message>
    <message>
        <source>Plus longue série de victoires</source>
        <translation>Serie di vittorie più lunga</translation>
    </message>
    <message>
        <source>Série en cours</source>
        <translation>Serie in corso</translation>
    </message>
    <message>
        <source>Victoires d&apos;affilée contre l&apos;ordinateur, sans aide :</source>
        <translation>Vittorie di fila contro il computer, senza aiuto:</translation>
    </message>
    <message>
        <source>Remettre à zéro…</source>
        <translation>Azzera…</translation>
    </message>
    <message>
        <source>Parties comptées : %1 (%2 pour gagner, %3 pour perdre)</source>
        <translation>Partite contate: %1 (%2 per vincere, %3 per perdere)</translation>
    </message>
    <message>
        <source>Effacer toutes les statistiques ? Ce qui est effacé ne peut pas être retrouvé.</source>
        <translation>Cancellare tutte le statistiche? Ciò che viene cancellato non può essere recuperato.</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Les statistiques n&apos;ont pas été remises à zéro : %1.</source>
        <translation>Le statistiche non sono state azzerate: %1.</translation>
    </message>
    <message>
        <source>Cette partie n&apos;a pas été comptée : %1.</source>
        <translation>Questa partita non è stata contata: %1.</translation>
    </message>
</context>
<context>
    <name>TFrmTalvor4</name>
    <message>
        <source>Partie nulle</source>
        <translation>Patta</translation>
    </message>
    <message>
        <source>Joueur %1 à gagné</source>
        <translation>Il giocatore %1 ha vinto</translation>
    </message>
    <message>
        <source>Joueur %1 à perdu</source>
        <translation>Il giocatore %1 ha perso</translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>© 2026 Équipe Talvor4</source>
        <translation>© 2026 Il team di Talvor4</translation>
    </message>
</context>
</TS>
