#pragma once
// The game's catalogues as the tests read them: every message of a .ts file
// in the tree, with its scope, English source and translation.

#include <QString>
#include <vector>

struct TCatalogueMessage {
    QString Scope;
    QString Source;
    QString Translation;
    bool Unfinished = false;
};

// The messages of translations/cubango_<Language>.ts; fails the test when
// the file cannot be read.
std::vector<TCatalogueMessage> ReadCatalogue(const QString& Language);
// Where the built .qm files are.
QString BuiltCatalogueFolder();
