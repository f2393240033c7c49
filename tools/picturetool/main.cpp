// Draws the game's pictures from assets/pictures.tsv.
//
//   lexidash-pictures --table T --icons ICONS.json --out DIR --work DIR [--all] [--jobs N]
//       draws every picture whose recipe, size or tools changed since the last
//       run, and every picture that is missing from DIR
//   lexidash-pictures --contact-sheet OUT.png --table T --out DIR [--columns N]
//       lays the drawn pictures out in a labelled grid for review
//   lexidash-pictures --preview OUT.png --icons ICONS.json --size WxH RECIPE
//       draws one recipe, for trying a recipe out
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPainter>
#include <QTextStream>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

#include <sched.h>

#include "Emoji.h"
#include "Recipe.h"

namespace {

struct Row {
  int line = 0;
  QString file;
  QSize size;
  QString shows;
  QString recipe;
};

void Fail(const QString& msg) {
  fprintf(stderr, "lexidash-pictures: %s\n", qPrintable(msg));
  exit(1);
}

QList<Row> ReadTable(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) Fail("cannot read " + path);
  QList<Row> rows;
  QHash<QString, int> seen;
  QTextStream in(&f);
  in.setEncoding(QStringConverter::Utf8);
  int n = 0;
  while (!in.atEnd()) {
    QString line = in.readLine();
    ++n;
    if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
    QStringList cols = line.split('\t');
    if (cols.size() != 4) Fail(QString("%1:%2: expected file, size, what it shows and recipe").arg(path).arg(n));
    Row r;
    r.line = n;
    r.file = cols[0].trimmed();
    QStringList wh = cols[1].trimmed().split('x');
    r.size = wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
    r.shows = cols[2].trimmed();
    r.recipe = cols[3].trimmed();
    if (r.size.width() <= 0 || r.size.height() <= 0) Fail(QString("%1:%2: bad size %3").arg(path).arg(n).arg(cols[1]));
    QString suffix = QFileInfo(r.file).suffix();
    if (r.file.contains('/') || (suffix != "png" && suffix != "jpg" && suffix != "jpeg"))
      Fail(QString("%1:%2: bad file name %3").arg(path).arg(n).arg(r.file));
    QString low = r.file.toLower();
    if (seen.contains(low)) Fail(QString("%1:%2: %3 repeats line %4").arg(path).arg(n).arg(r.file).arg(seen[low]));
    seen.insert(low, n);
    rows.append(r);
  }
  return rows;
}

QByteArray FileHash(const QString& path) {
  QFile f(path);
  QCryptographicHash h(QCryptographicHash::Sha1);
  if (f.open(QIODevice::ReadOnly)) h.addData(&f);
  return h.result().toHex();
}

QString Key(const Row& r, const QByteArray& tools) {
  QCryptographicHash h(QCryptographicHash::Sha1);
  h.addData(tools);
  h.addData(QString("%1x%2\n%3").arg(r.size.width()).arg(r.size.height()).arg(r.recipe).toUtf8());
  return QString::fromLatin1(h.result().toHex());
}

// The CPUs this process may run on (its affinity), which a build pinned to a
// few cores or a container limits below what the machine has.
int UsableCpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return qMax(1, CPU_COUNT(&set));
  return qMax(1, int(std::thread::hardware_concurrency()));
}

bool Save(const QImage& img, const QString& path, QString* error) {
  QString suffix = QFileInfo(path).suffix();
  QString part = QFileInfo(path).dir().filePath(".part-" + QFileInfo(path).completeBaseName() + "." + suffix);
  bool ok = suffix == "png" ? img.save(part, "PNG")
                            : img.convertToFormat(QImage::Format_RGB32).save(part, "JPEG", 92);
  if (!ok) {
    *error = "cannot write " + part;
    return false;
  }
  QFile::remove(path);
  if (!QFile::rename(part, path)) {
    *error = "cannot rename " + part;
    return false;
  }
  return true;
}

bool DrawRow(const Row& r, const EmojiSet& emoji, QImage* img, QString* error) {
  Recipe recipe;
  if (!recipe.Parse(r.recipe, error)) return false;
  *img = QImage(r.size, QImage::Format_ARGB32_Premultiplied);
  // Buttons, banners and the help button stand on the windows' own colour:
  // their PNGs keep transparent corners. Word pictures are whole cards.
  const bool transparent = r.file.endsWith(".png") && r.size != QSize(200, 200);
  return recipe.Draw(img, emoji, transparent, error);
}

int Generate(const QCommandLineParser& args) {
  QElapsedTimer clock;
  clock.start();
  QList<Row> rows = ReadTable(args.value("table"));
  QString outDir = args.value("out"), workDir = args.value("work");
  QDir().mkpath(outDir);
  QDir().mkpath(workDir);
  QByteArray tools = FileHash(QCoreApplication::applicationFilePath()) + FileHash(args.value("icons"));

  QString manifestPath = QDir(workDir).filePath("pictures-manifest.json");
  QJsonObject manifest;
  {
    QFile mf(manifestPath);
    if (mf.open(QIODevice::ReadOnly)) manifest = QJsonDocument::fromJson(mf.readAll()).object();
  }
  QSet<QString> wanted;
  for (const Row& r : rows) wanted.insert(r.file);
  for (const QString& old : manifest.keys()) {
    if (!wanted.contains(old)) {
      QFile::remove(QDir(outDir).filePath(old));
      manifest.remove(old);
    }
  }
  QList<Row> todo;
  for (const Row& r : rows) {
    if (args.isSet("all") || manifest.value(r.file).toString() != Key(r, tools) ||
        !QFileInfo::exists(QDir(outDir).filePath(r.file)))
      todo.append(r);
  }
  if (todo.isEmpty()) {
    printf("lexidash-pictures: all %lld pictures are up to date\n", (long long)rows.size());
    return 0;
  }
  EmojiSet emoji;
  QString error;
  if (!emoji.Load(args.value("icons"), &error)) Fail(error);
  qint64 loaded = clock.elapsed();

  int jobs = args.isSet("jobs") ? qMax(1, args.value("jobs").toInt()) : UsableCpus();
  std::atomic<int> next{0};
  std::mutex lock;
  QStringList failures;
  auto work = [&]() {
    for (int i = next++; i < todo.size(); i = next++) {
      const Row& r = todo[i];
      QImage img;
      QString err;
      bool ok = DrawRow(r, emoji, &img, &err) && Save(img, QDir(outDir).filePath(r.file), &err);
      std::lock_guard<std::mutex> g(lock);
      if (ok) {
        manifest.insert(r.file, Key(r, tools));
      } else {
        failures << QString("%1 (line %2): %3").arg(r.file).arg(r.line).arg(err);
      }
    }
  };
  std::vector<std::thread> threads;
  for (int t = 1; t < jobs; ++t) threads.emplace_back(work);
  work();
  for (auto& t : threads) t.join();

  QFile mf(manifestPath + ".tmp");
  if (mf.open(QIODevice::WriteOnly)) {
    mf.write(QJsonDocument(manifest).toJson());
    mf.close();
    QFile::remove(manifestPath);
    QFile::rename(manifestPath + ".tmp", manifestPath);
  }
  if (!failures.isEmpty()) Fail("could not draw:\n  " + failures.join("\n  "));
  printf("lexidash-pictures: drew %lld of %lld pictures in %.1f s (icon set read in %.1f s, %d job%s)\n",
         (long long)todo.size(), (long long)rows.size(), clock.elapsed() / 1000.0, loaded / 1000.0, jobs,
         jobs == 1 ? "" : "s");
  return 0;
}

int ContactSheet(const QCommandLineParser& args) {
  QList<Row> rows = ReadTable(args.value("table"));
  int columns = qMax(1, args.value("columns").toInt());
  const int cellW = 210, cellH = 226, top = 40;
  int rowsCount = (rows.size() + columns - 1) / columns;
  QImage sheet(columns * cellW + 10, top + rowsCount * cellH + 10, QImage::Format_RGB32);
  sheet.fill(QColor("#eceff1"));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont title("DejaVu Sans");
  title.setPixelSize(22);
  title.setBold(true);
  p.setFont(title);
  p.setPen(QColor("#263238"));
  p.drawText(QRectF(10, 0, sheet.width() - 20, top), Qt::AlignVCenter | Qt::AlignLeft,
             QString("Lexidash pictures: %1 files").arg(rows.size()));
  QFont label("DejaVu Sans");
  label.setPixelSize(12);
  p.setFont(label);
  int missing = 0;
  for (int i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    QRectF cell(10 + (i % columns) * cellW, top + (i / columns) * cellH, 200, 200);
    QImageReader reader(QDir(args.value("out")).filePath(r.file));
    QImage img = reader.read();
    p.fillRect(cell, Qt::white);
    if (img.isNull()) {
      ++missing;
      p.setPen(QColor("#c62828"));
      p.drawText(cell, Qt::AlignCenter, "missing");
    } else {
      QSizeF s = img.size();
      if (s.width() > 200 || s.height() > 200) s.scale(200, 200, Qt::KeepAspectRatio);
      p.drawImage(QRectF(cell.center() - QPointF(s.width() / 2, s.height() / 2), s), img);
    }
    p.setPen(QColor("#37474f"));
    p.drawText(QRectF(cell.left() - 4, cell.bottom() + 2, 208, 18), Qt::AlignCenter,
               QFontMetrics(label).elidedText(r.file, Qt::ElideMiddle, 208));
  }
  p.end();
  if (!sheet.save(args.value("contact-sheet"), "PNG")) Fail("cannot write " + args.value("contact-sheet"));
  printf("lexidash-pictures: contact sheet of %lld pictures written to %s%s\n", (long long)rows.size(),
         qPrintable(args.value("contact-sheet")), missing ? qPrintable(QString(" (%1 missing)").arg(missing)) : "");
  return missing ? 1 : 0;
}

int Preview(const QCommandLineParser& args) {
  EmojiSet emoji;
  QString error;
  if (!emoji.Load(args.value("icons"), &error)) Fail(error);
  Row r;
  QStringList wh = args.value("size").split('x');
  r.size = QSize(wh.value(0).toInt(), wh.value(1).toInt());
  r.recipe = args.positionalArguments().join(' ');
  QImage img;
  if (!DrawRow(r, emoji, &img, &error) || !Save(img, args.value("preview"), &error)) Fail(error);
  return 0;
}

// The tool draws into images only: it needs no display and no runtime folder.
// Qt still looks for the session's runtime folder while it starts, and on a
// machine without a session (a build server, a container) says that it is
// not set; that notice is dropped. Every other message is printed as Qt would.
QtMessageHandler qtHandler = nullptr;
void Messages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set")) return;
  if (qtHandler) qtHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  // Text needs a GUI application; no window is ever shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qtHandler = qInstallMessageHandler(Messages);
  QGuiApplication app(argc, argv);
  // A few icons link gradients in ways Qt SVG does not follow; it then draws
  // them without that layer, which looks right, so its warnings are noise.
  QLoggingCategory::setFilterRules("qt.svg.warning=false");
  QCommandLineParser args;
  args.addOptions({
      {"table", "picture table", "file"},
      {"icons", "icon set JSON", "file"},
      {"out", "folder of the pictures", "dir"},
      {"work", "folder for the manifest", "dir"},
      {"all", "draw every picture"},
      {"jobs", "pictures drawn at once (default: the CPUs this process may use)", "n"},
      {"contact-sheet", "write a contact sheet", "file"},
      {"columns", "contact sheet columns", "n", "15"},
      {"preview", "draw one recipe", "file"},
      {"size", "preview size", "WxH", "200x200"},
  });
  args.process(app);
  if (args.isSet("preview")) return Preview(args);
  if (args.isSet("contact-sheet")) {
    if (!args.isSet("table") || !args.isSet("out")) Fail("--contact-sheet needs --table and --out");
    return ContactSheet(args);
  }
  if (!args.isSet("table") || !args.isSet("icons") || !args.isSet("out") || !args.isSet("work"))
    Fail("needs --table, --icons, --out and --work");
  return Generate(args);
}
