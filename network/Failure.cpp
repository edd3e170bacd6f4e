#include "network/Failure.h"

#include <QCoreApplication>

namespace net {

QString Text(Failure failure)
{
    switch (failure) {
    case Failure::Refused:
        return QCoreApplication::translate("Failure", "L'hôte a refusé la connexion.");
    case Failure::NobodyThere:
        return QCoreApplication::translate("Failure", "Personne n'attend de partie à cette adresse.");
    case Failure::BadAddress:
        return QCoreApplication::translate("Failure",
                                           "Cette adresse n'est pas valable ou reste introuvable.");
    case Failure::WrongCode:
        return QCoreApplication::translate("Failure", "Le code est faux.");
    case Failure::Version:
        return QCoreApplication::translate("Failure", "L'adversaire joue avec une autre version du jeu.");
    case Failure::Busy:
        return QCoreApplication::translate("Failure", "L'hôte joue déjà avec un autre adversaire.");
    case Failure::TimedOut:
        return QCoreApplication::translate("Failure", "L'adversaire n'a pas répondu à temps.");
    case Failure::Closed:
        return QCoreApplication::translate("Failure", "L'adversaire a fermé la connexion.");
    case Failure::Protocol:
        return QCoreApplication::translate("Failure",
                                           "L'adversaire a envoyé un message que le jeu ne comprend pas.");
    case Failure::OutOfTurn:
        return QCoreApplication::translate("Failure",
                                           "L'adversaire a joué alors que ce n'était pas son tour.");
    case Failure::Illegal:
        return QCoreApplication::translate("Failure", "L'adversaire a joué un coup impossible.");
    case Failure::Desync:
        return QCoreApplication::translate("Failure", "Les deux plateaux ne sont plus identiques.");
    case Failure::Flood:
        return QCoreApplication::translate("Failure", "L'adversaire envoie trop de messages.");
    case Failure::ListenFailed:
        return QCoreApplication::translate("Failure", "Impossible d'attendre un adversaire sur ce port.");
    case Failure::TooManyCodes:
        return QCoreApplication::translate(
            "Failure", "Trois codes faux ont été donnés : la partie n'est plus proposée.");
    }
    return {};
}

}  // namespace net
