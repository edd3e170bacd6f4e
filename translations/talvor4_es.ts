<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="fr">
<context>
    <name>ErrorBox</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>L&apos;hôte a refusé la connexion.</source>
        <translation>El anfitrión ha rechazado la conexión.</translation>
    </message>
    <message>
        <source>Personne n&apos;attend de partie à cette adresse.</source>
        <translation>Nadie espera una partida en esta dirección.</translation>
    </message>
    <message>
        <source>Cette adresse n&apos;est pas valable ou reste introuvable.</source>
        <translation>Esta dirección no es válida o no se encuentra.</translation>
    </message>
    <message>
        <source>Le code est faux.</source>
        <translation>El código es incorrecto.</translation>
    </message>
    <message>
        <source>L&apos;adversaire joue avec une autre version du jeu.</source>
        <translation>El adversario juega con otra versión del juego.</translation>
    </message>
    <message>
        <source>L&apos;hôte joue déjà avec un autre adversaire.</source>
        <translation>El anfitrión ya está jugando con otro adversario.</translation>
    </message>
    <message>
        <source>L&apos;adversaire n&apos;a pas répondu à temps.</source>
        <translation>El adversario no ha respondido a tiempo.</translation>
    </message>
    <message>
        <source>L&apos;adversaire a fermé la connexion.</source>
        <translation>El adversario ha cerrado la conexión.</translation>
    </message>
    <message>
        <source>L&apos;adversaire a envoyé un message que le jeu ne comprend pas.</source>
        <translation>El adversario ha enviado un mensaje que el juego no entiende.</translation>
    </message>
    <message>
        <source>L&apos;adversaire a joué alors que ce n&apos;était pas son tour.</source>
        <translation>El adversario ha jugado cuando no era su turno.</translation>
    </message>
    <message>
        <source>L&apos;adversaire a joué un coup impossible.</source>
        <translation>El adversario ha hecho una jugada imposible.</translation>
    </message>
    <message>
        <source>Les deux plateaux ne sont plus identiques.</source>
        <translation>Los dos tableros ya no son iguales.</translation>
    </message>
    <message>
        <source>L&apos;adversaire envoie trop de messages.</source>
        <translation>El adversario envía demasiados mensajes.</translation>
    </message>
    <message>
        <source>Impossible d&apos;attendre un adversaire sur ce port.</source>
        <translation>No se puede esperar a un adversario en este puerto.</translation>
    </message>
    <message>
        <source>Trois codes faux ont été donnés : la partie n&apos;est plus proposée.</source>
        <translation>Se han dado tres códigos incorrectos: la partida ya no se ofrece.</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>Annuler le coup</source>
        <translation>Deshacer jugada</translation>
    </message>
    <message>
        <source>Aimanter en haut</source>
        <translation>Imán arriba</translation>
    </message>
    <message>
        <source>Aimanter à gauche</source>
        <translation>Imán a la izquierda</translation>
    </message>
    <message>
        <source>Aimanter en bas</source>
        <translation>Imán abajo</translation>
    </message>
    <message>
        <source>Aimanter à droite</source>
        <translation>Imán a la derecha</translation>
    </message>
    <message>
        <source>Recommencer</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Enregister la partie</source>
        <translation>Guardar partida</translation>
    </message>
    <message>
        <source>Charger une partie</source>
        <translation>Cargar partida</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Adversaire</source>
        <translation>Adversario</translation>
    </message>
    <message>
        <source>Deux joueurs</source>
        <translation>Dos jugadores</translation>
    </message>
    <message>
        <source>L&apos;ordinateur joue les jaunes</source>
        <translation>El ordenador juega con las amarillas</translation>
    </message>
    <message>
        <source>L&apos;ordinateur joue les rouges</source>
        <translation>El ordenador juega con las rojas</translation>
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
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Suggérer un coup</source>
        <translation>Sugerir una jugada</translation>
    </message>
    <message>
        <source>Héberger une partie en réseau…</source>
        <translation>Crear una partida en red…</translation>
    </message>
    <message>
        <source>Rejoindre une partie en réseau…</source>
        <translation>Unirse a una partida en red…</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Règles du jeu</source>
        <translation>Reglas del juego</translation>
    </message>
    <message>
        <source>À propos de Talvor4</source>
        <translation>Acerca de Talvor4</translation>
    </message>
    <message>
        <source>Mode de jeu</source>
        <translation>Modo de juego</translation>
    </message>
    <message>
        <source>4 pions alignés pour gagner</source>
        <translation>4 en línea para ganar</translation>
    </message>
    <message>
        <source>4 pions alignés pour perdre</source>
        <translation>4 en línea para perder</translation>
    </message>
    <message>
        <source>Ajouter pion bi aléatoirement</source>
        <translation>Añadir fichas bi al azar</translation>
    </message>
    <message>
        <source>Tornade</source>
        <translation>Tornado</translation>
    </message>
    <message>
        <source>Signaler si 3 pions sont alignés</source>
        <translation>Avisar de 3 fichas en línea</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Statistiques…</source>
        <translation>Estadísticas…</translation>
    </message>
    <message>
        <source>Afficher la valeur des coups</source>
        <translation>Mostrar el valor de cada jugada</translation>
    </message>
</context>
<context>
    <name>HelpWindows</name>
    <message>
        <source>&lt;h3&gt;Talvor4 %1&lt;/h3&gt;&lt;p&gt;Quatre pions alignés, avec des aimants.&lt;/p&gt;&lt;p&gt;L&apos;ordinateur cherche le meilleur coup par une recherche alpha-bêta sur le plateau en bits, avec des livres d&apos;ouvertures calculés par le jeu lui-même.&lt;/p&gt;&lt;p&gt;Ce programme est un logiciel libre, sous la licence publique générale GNU, version 3 ou ultérieure ; il est fourni sans aucune garantie.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Talvor4 %1&lt;/h3&gt;&lt;p&gt;Cuatro en línea, con imanes.&lt;/p&gt;&lt;p&gt;El ordenador busca la mejor jugada con una búsqueda alfa-beta sobre un tablero de bits, ayudado por libros de aperturas que el propio juego ha calculado.&lt;/p&gt;&lt;p&gt;Este programa es software libre, bajo la Licencia Pública General de GNU, versión 3 o posterior; se ofrece sin ninguna garantía.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>À propos de Talvor4</source>
        <translation>Acerca de Talvor4</translation>
    </message>
    <message>
        <source>À propos de Qt</source>
        <translation>Acerca de Qt</translation>
    </message>
</context>
<context>
    <name>HostBox</name>
    <message>
        <source>Héberger une partie en réseau</source>
        <translation>Crear una partida en red</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Adresses de cet ordinateur :</source>
        <translation>Direcciones de este ordenador:</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>En attente d&apos;un adversaire…</source>
        <translation>Esperando a un adversario…</translation>
    </message>
</context>
<context>
    <name>JoinDialog</name>
    <message>
        <source>Rejoindre une partie en réseau</source>
        <translation>Unirse a una partida en red</translation>
    </message>
    <message>
        <source>Adresse :</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>Rejoindre</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Connexion…</source>
        <translation>Conectando…</translation>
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
        <translation>E</translation>
    </message>
    <message>
        <source>P</source>
        <comment>the move loses</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>Mémoire insuffisante pour afficher la valeur des coups</source>
        <translation>Memoria insuficiente para mostrar el valor de cada jugada</translation>
    </message>
</context>
<context>
    <name>NetworkController</name>
    <message>
        <source>La connexion avec l&apos;adversaire est perdue.
</source>
        <translation>Se ha perdido la conexión con el adversario.
</translation>
    </message>
</context>
<context>
    <name>NetworkDialogs</name>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OpponentController</name>
    <message>
        <source>Mémoire insuffisante pour l&apos;ordinateur : la partie continue à deux joueurs</source>
        <translation>No hay memoria suficiente para el ordenador: la partida sigue para dos jugadores</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Erreur JPEG #%1</source>
        <translation>Error JPEG n.º %1</translation>
    </message>
    <message>
        <source>Le fichier spécifié est introuvable.</source>
        <translation>El sistema no puede encontrar el archivo especificado.</translation>
    </message>
    <message>
        <source>Le chemin d&apos;accès spécifié est introuvable.</source>
        <translation>El sistema no puede encontrar la ruta especificada.</translation>
    </message>
    <message>
        <source>Accès refusé.</source>
        <translation>Acceso denegado.</translation>
    </message>
    <message>
        <source>Le système ne peut pas ouvrir le fichier.</source>
        <translation>El sistema no puede abrir el archivo.</translation>
    </message>
    <message>
        <source>Le nom de fichier ou l&apos;extension est trop long.</source>
        <translation>El nombre del archivo o la extensión es demasiado largo.</translation>
    </message>
    <message>
        <source>Le nom du fichier ne peut pas être résolu par le système.</source>
        <translation>El sistema no puede resolver el nombre del archivo.</translation>
    </message>
    <message>
        <source>La demande n&apos;a pas pu être exécutée en raison d&apos;une erreur d&apos;E/S de périphérique.</source>
        <translation>No se pudo realizar la solicitud debido a un error de E/S del dispositivo.</translation>
    </message>
    <message>
        <source>Mémoire insuffisante pour traiter cette commande.</source>
        <translation>No hay suficiente memoria para procesar este comando.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Image bitmap incorrecte</source>
        <translation>Imagen de mapa de bits no válida</translation>
    </message>
    <message>
        <source>Extension de fichier image inconnue (.%1)</source>
        <translation>Extensión de archivo de imagen desconocida (.%1)</translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>Règles du jeu</source>
        <translation>Reglas del juego</translation>
    </message>
    <message>
        <source>Flèches le long de l&apos;aimant</source>
        <translation>Flechas a lo largo del imán</translation>
    </message>
    <message>
        <source>Déplacer le pion en main d&apos;une ligne</source>
        <translation>Mover la ficha en mano una línea</translation>
    </message>
    <message>
        <source>%1, %2 ou la flèche vers l&apos;aimant</source>
        <translation>%1, %2 o la flecha hacia el imán</translation>
    </message>
    <message>
        <source>Lâcher le pion</source>
        <translation>Soltar la ficha</translation>
    </message>
    <message>
        <source>%1 ou %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Ouvrir le menu au pion</source>
        <translation>Abrir el menú junto a la ficha</translation>
    </message>
    <message>
        <source>Fermer cette fenêtre</source>
        <translation>Cerrar esta ventana</translation>
    </message>
    <message>
        <source>Les touches</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Le but</source>
        <translation>El objetivo</translation>
    </message>
    <message>
        <source>Deux joueurs, rouge et jaune, lâchent chacun à son tour un pion dans le plateau de 7 colonnes sur 6 lignes. Le premier qui aligne quatre pions de sa couleur, à l&apos;horizontale, à la verticale ou en diagonale, gagne. Quand les deux réserves de 21 pions sont vides, ou le plateau plein, sans quatre pions alignés, la partie est nulle.</source>
        <translation>Dos jugadores, rojo y amarillo, sueltan por turnos una ficha en el tablero de 7 columnas y 6 filas. Gana el primero que alinea cuatro fichas de su color en horizontal, en vertical o en diagonal. Cuando se agotan las dos reservas de 21 fichas, o el tablero se llena, sin cuatro fichas en línea, la partida termina en empate.</translation>
    </message>
    <message>
        <source>Lâcher un pion</source>
        <translation>Soltar una ficha</translation>
    </message>
    <message>
        <source>Le pion à jouer attend hors du plateau, du côté opposé à l&apos;aimant, en face de la colonne (ou de la ligne) sous le pointeur : un clic le lâche. Glisser avec le bouton gauche enfoncé déplace la fenêtre, et relâcher le bouton sur le plateau lâche le pion. Au clavier, les flèches qui longent l&apos;aimant mènent le pion d&apos;une ligne à l&apos;autre ; Espace, Entrée ou la flèche tournée vers l&apos;aimant le lâchent.</source>
        <translation>La ficha que se va a jugar espera fuera del tablero, en el lado opuesto al imán, frente a la columna (o la fila) que está bajo el puntero: un clic la suelta. Arrastrar con el botón izquierdo pulsado mueve la ventana, y soltar el botón sobre el tablero suelta la ficha. Con el teclado, las flechas a lo largo del imán llevan la ficha de una línea a otra; Espacio, Intro o la flecha que apunta hacia el imán la sueltan.</translation>
    </message>
    <message>
        <source>Les aimants</source>
        <translation>Los imanes</translation>
    </message>
    <message>
        <source>Les pions glissent, case par case, vers l&apos;aimant actif jusqu&apos;à rencontrer un autre pion ou le bord du plateau. Aimant en bas, ils tombent comme au jeu classique ; en haut, ils montent ; à gauche ou à droite, ils filent de côté le long des lignes. Le menu choisit l&apos;aimant, ce qui commence une nouvelle partie.</source>
        <translation>Las fichas se deslizan, casilla a casilla, hacia el imán activo hasta encontrar otra ficha o el borde del tablero. Con el imán abajo caen como en el juego clásico; arriba, suben; a la izquierda o a la derecha, se desplazan de lado a lo largo de las filas. El menú elige el imán, lo que empieza una nueva partida.</translation>
    </message>
    <message>
        <source>Le pion bi</source>
        <translation>La ficha bi</translation>
    </message>
    <message>
        <source>Avec le pion bi, chaque coup a une chance sur 25 de donner un pion neutre au joueur suivant. Il compte pour les deux couleurs : avec trois pions d&apos;une même couleur, il aligne quatre pour cette couleur. Il est toujours pris dans la réserve des jaunes, et les rouges jouent après lui.</source>
        <translation>Con las fichas bi, cada jugada tiene una posibilidad entre 25 de dar una ficha neutra al jugador siguiente. Cuenta para los dos colores: con tres fichas de un mismo color, forma cuatro en línea para ese color. Siempre se toma de la reserva de las amarillas, y después juegan las rojas.</translation>
    </message>
    <message>
        <source>La tornade</source>
        <translation>El tornado</translation>
    </message>
    <message>
        <source>Avec la tornade, un compte à rebours près de l&apos;aimant descend de 20 à 0, d&apos;un pas par seconde. Au pas suivant, la tornade change l&apos;aimant au hasard, lâche le pion en main là où était le pointeur, et le compte repart. Il attend pendant qu&apos;un pion tombe ou qu&apos;une boîte est ouverte. Les pions déjà posés restent en place.</source>
        <translation>Con el tornado, una cuenta atrás junto al imán baja de 20 a 0, un paso por segundo. En el paso siguiente, el tornado cambia el imán al azar, suelta la ficha en mano donde estaba el puntero y la cuenta vuelve a empezar. Se detiene mientras cae una ficha o hay un cuadro abierto. Las fichas ya colocadas se quedan en su sitio.</translation>
    </message>
    <message>
        <source>Pour perdre</source>
        <translation>Para perder</translation>
    </message>
    <message>
        <source>Dans le mode pour perdre, celui qui aligne quatre pions de sa couleur perd la partie. Changer de mode commence une nouvelle partie.</source>
        <translation>En el modo para perder, quien alinea cuatro fichas de su color pierde la partida. Cambiar de modo empieza una nueva partida.</translation>
    </message>
    <message>
        <source>Trois pions alignés</source>
        <translation>Tres en línea</translation>
    </message>
    <message>
        <source>Avec cette option, un signal sonore avertit chaque fois qu&apos;une ligne compte trois pions d&apos;une couleur (ou deux et un pion bi) à côté d&apos;une case libre, pour l&apos;un ou l&apos;autre joueur.</source>
        <translation>Con esta opción, un sonido avisa cada vez que una línea tiene tres fichas de un color (o dos y una ficha bi) junto a una casilla libre, para cualquiera de los dos jugadores.</translation>
    </message>
    <message>
        <source>L&apos;ordinateur</source>
        <translation>El ordenador</translation>
    </message>
    <message>
        <source>L&apos;ordinateur joue les jaunes ou les rouges, à quatre niveaux : Débutant, Moyen, Fort et Expert. Il montre où il lâche son pion et réfléchit au plus une seconde. Le menu peut aussi suggérer un coup : il montre la ligne où l&apos;Expert lâcherait votre pion.</source>
        <translation>El ordenador juega con las amarillas o con las rojas, en cuatro niveles: Principiante, Intermedio, Fuerte y Experto. Muestra dónde suelta su ficha y piensa como mucho un segundo. El menú también puede sugerir una jugada: muestra la línea donde el Experto soltaría su ficha.</translation>
    </message>
    <message>
        <source>Annuler un coup</source>
        <translation>Deshacer una jugada</translation>
    </message>
    <message>
        <source>Annuler le coup reprend le dernier coup, puis le précédent, jusqu&apos;au début de la partie ; contre l&apos;ordinateur, sa réponse est reprise avec votre coup. Une nouvelle partie, un résultat annoncé ou une partie chargée ne laisse rien à annuler.</source>
        <translation>Deshacer retira la última jugada, luego la anterior, hasta el principio de la partida; contra el ordenador, su respuesta se retira junto con su jugada. Una nueva partida, un resultado anunciado o una partida cargada no dejan nada que deshacer.</translation>
    </message>
    <message>
        <source>Jouer en réseau</source>
        <translation>Jugar en red</translation>
    </message>
    <message>
        <source>Deux joueurs sur deux ordinateurs jouent par le réseau. L&apos;hôte propose la partie : sa boîte montre les adresses de l&apos;ordinateur, le port (4747 par défaut) et un code de quatre chiffres. L&apos;adversaire la rejoint avec une adresse et ce code. L&apos;aimant, le mode et les options de l&apos;hôte valent pour les deux. L&apos;hôte joue les rouges dans la première partie, puis les couleurs changent de camp à chaque partie. Si la connexion se perd, le plateau reste et la partie continue à deux joueurs.</source>
        <translation>Dos jugadores en dos ordenadores juegan por la red. El anfitrión ofrece la partida: su cuadro muestra las direcciones del ordenador, el puerto (4747 por defecto) y un código de cuatro cifras. El adversario se une con una dirección y ese código. El imán, el modo y las opciones del anfitrión valen para los dos. El anfitrión juega con las rojas en la primera partida y después los colores cambian de lado en cada partida. Si se pierde la conexión, el tablero se queda y la partida sigue para dos jugadores.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>Fichier introuvable</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Nom de fichier incorrect</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Trop de fichiers ouverts</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>Accès au fichier refusé</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Lecture au-delà de la fin de fichier</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Disque plein</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Saisie numérique incorrecte</source>
        <translation>Formato numérico no válido</translation>
    </message>
    <message>
        <source>Ce nom ne désigne pas un fichier ordinaire</source>
        <translation>Este nombre no designa un archivo normal</translation>
    </message>
    <message>
        <source>Fichier trop volumineux pour une partie enregistrée</source>
        <translation>Archivo demasiado grande para una partida guardada</translation>
    </message>
    <message>
        <source>Erreur E/S %1</source>
        <translation>Error de E/S %1</translation>
    </message>
    <message>
        <source>Ligne %1 : %2 %3</source>
        <translation>Línea %1: %2 %3</translation>
    </message>
    <message>
        <source>type de pion incorrect</source>
        <translation>tipo de ficha no válido</translation>
    </message>
    <message>
        <source>nombre de colonnes incorrect</source>
        <translation>número de columnas no válido</translation>
    </message>
    <message>
        <source>nombre de lignes incorrect</source>
        <translation>número de filas no válido</translation>
    </message>
    <message>
        <source>contenu de case incorrect</source>
        <translation>contenido de casilla no válido</translation>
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
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>%1, avec les rouges</source>
        <translation>%1, con las rojas</translation>
    </message>
    <message>
        <source>%1, avec les jaunes</source>
        <translation>%1, con las amarillas</translation>
    </message>
    <message>
        <source>%1, aidé</source>
        <translation>%1, con ayuda</translation>
    </message>
    <message>
        <source>En réseau, hôte</source>
        <translation>En red, como anfitrión</translation>
    </message>
    <message>
        <source>En réseau, invité</source>
        <translation>En red, como invitado</translation>
    </message>
    <message>
        <source>Total contre l&apos;ordinateur</source>
        <translation>Total contra el ordenador</translation>
    </message>
    <message>
        <source>Total en réseau</source>
        <translation>Total en red</translation>
    </message>
    <message>
        <source>le système n&apos;a pas pu le lire</source>
        <translation>el sistema no pudo leerlo</translation>
    </message>
    <message>
        <source>sa lecture est interdite</source>
        <translation>no se permite leerlo</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>il est bien trop volumineux</source>
        <translation>es demasiado grande</translation>
    </message>
    <message>
        <source>il est vide</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier de statistiques</source>
        <translation>no es un archivo de estadísticas</translation>
    </message>
    <message>
        <source>il vient d&apos;une version plus récente du jeu</source>
        <translation>procede de una versión más reciente del juego</translation>
    </message>
    <message>
        <source>il est tronqué</source>
        <translation>está incompleto</translation>
    </message>
    <message>
        <source>il contient une ligne inconnue</source>
        <translation>contiene una línea desconocida</translation>
    </message>
    <message>
        <source>un de ses nombres est mal écrit</source>
        <translation>uno de sus números está mal escrito</translation>
    </message>
    <message>
        <source>un de ses nombres est négatif</source>
        <translation>uno de sus números es negativo</translation>
    </message>
    <message>
        <source>un de ses nombres est trop grand</source>
        <translation>uno de sus números es demasiado grande</translation>
    </message>
    <message>
        <source>ses séries de victoires ne tiennent pas dans ses victoires</source>
        <translation>sus rachas de victorias son más largas que sus victorias</translation>
    </message>
    <message>
        <source>une autre copie du jeu ne rend pas le fichier</source>
        <translation>otra copia del juego no libera el archivo</translation>
    </message>
    <message>
        <source>le dossier ou le fichier des statistiques est protégé en écriture</source>
        <translation>la carpeta o el archivo de estadísticas está protegido contra escritura</translation>
    </message>
    <message>
        <source>le disque est plein</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>le système a refusé l&apos;écriture</source>
        <translation>el sistema rechazó la escritura</translation>
    </message>
    <message>
        <source>le fichier en place n&apos;a pas pu être lu</source>
        <translation>no se pudo leer el archivo existente</translation>
    </message>
    <message>
        <source>Le fichier des statistiques est inutilisable (%1) ; il est laissé tel quel.</source>
        <translation>El archivo de estadísticas no se puede usar (%1); se deja como está.</translation>
    </message>
    <message>
        <source>Le fichier des statistiques était inutilisable (%1) : il a été mis de côté sous le nom « %2 » et le compte repart de zéro.</source>
        <translation>El archivo de estadísticas no se podía usar (%1): se ha apartado con el nombre «%2» y el recuento vuelve a empezar de cero.</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>4 pions alignés pour gagner</source>
        <translation>4 en línea para ganar</translation>
    </message>
    <message>
        <source>4 pions alignés pour perdre</source>
        <translation>4 en línea para perder</translation>
    </message>
    <message>
        <source>Rouges gagnent</source>
        <translation>Ganan las rojas</translation>
    </message>
    <message>
        <source>Jaunes gagnent</source>
        <translation>Ganan las amarillas</translation>
    </message>
    <message>
        <source>Nulles</source>
        <translation>Empates</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Deux joueurs</source>
        <translation>Dos jugadores</translation>
    </message>
    <message>
        <source>Gagnées</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Perdues</source>
        <translation>Perdidas</translation>
    </message>
    <message>
        <source>Plus longue série de victoires</source>
        <translation>Racha de victorias más larga</translation>
    </message>
    <message>
        <source>Série en cours</source>
        <translation>Racha actual</translation>
    </message>
    <message>
        <source>Victoires d&apos;affilée contre l&apos;ordinateur, sans aide :</source>
        <translation>Victorias seguidas contra el ordenador, sin ayuda:</translation>
    </message>
    <message>
        <source>Remettre à zéro…</source>
        <translation>Poner a cero…</translation>
    </message>
    <message>
        <source>Parties comptées : %1 (%2 pour gagner, %3 pour perdre)</source>
        <translation>Partidas contadas: %1 (%2 para ganar, %3 para perder)</translation>
    </message>
    <message>
        <source>Effacer toutes les statistiques ? Ce qui est effacé ne peut pas être retrouvé.</source>
        <translation>¿Borrar todas las estadísticas? Lo que se borra no se puede recuperar.</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Les statistiques n&apos;ont pas été remises à zéro : %1.</source>
        <translation>Las estadísticas no se han puesto a cero: %1.</translation>
    </message>
    <message>
        <source>Cette partie n&apos;a pas été comptée : %1.</source>
        <translation>Esta partida no se ha contado: %1.</translation>
    </message>
</context>
<context>
    <name>TFrmTalvor4</name>
    <message>
        <source>Partie nulle</source>
        <translation>Empate</translation>
    </message>
    <message>
        <source>Joueur %1 à gagné</source>
        <translation>El jugador %1 ha ganado</translation>
    </message>
    <message>
        <source>Joueur %1 à perdu</source>
        <translation>El jugador %1 ha perdido</translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>© 2026 Équipe Talvor4</source>
        <translation>© 2026 Equipo de Talvor4</translation>
    </message>
</context>
</TS>
