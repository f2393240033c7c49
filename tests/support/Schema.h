#pragma once
// The statements of the shipped schema (scores/schema.sql), for the tests and
// benchmarks that make a score database of their own: its comment lines
// dropped, split at each semicolon, empty statements left out.
#include <QString>
#include <QStringList>

namespace testsupport {

inline QStringList SchemaStatements(const QString& schemaText) {
  QString sql;
  for (const QString& line : schemaText.split('\n'))
    if (!line.trimmed().startsWith("--")) sql += line + "\n";
  QStringList statements;
  for (const QString& statement : sql.split(';'))
    if (!statement.trimmed().isEmpty()) statements << statement.trimmed();
  return statements;
}

}  // namespace testsupport
