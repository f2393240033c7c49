// scripts/install-deps in a sandbox: every Debian package reads as installed
// and npm is a stand-in that fails as npm does (its messages unless told to
// be silent), so the test sees what reaches the terminal.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

void WriteScript(const QString& path, const QByteArray& text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
  f.close();
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(InstallDeps, AnNpmFailureShowsNpmsOwnErrorAndFails) {
  QTemporaryDir sandbox;
  ASSERT_TRUE(sandbox.isValid());
  const QDir root(sandbox.path());
  ASSERT_TRUE(root.mkpath("scripts"));
  ASSERT_TRUE(root.mkpath("fakebin"));
  const QString source = qEnvironmentVariable("LEXIDASH_SOURCE_DIR") + "/scripts/install-deps";
  ASSERT_TRUE(QFile::copy(source, root.filePath("scripts/install-deps"))) << source.toStdString();
  WriteScript(root.filePath("fakebin/dpkg-query"), "#!/bin/sh\nprintf 'install ok installed'\n");
  // npm's --silent (--loglevel=silent) hides its error messages.
  WriteScript(root.filePath("fakebin/npm"),
              "#!/bin/sh\n"
              "for a in \"$@\"; do\n"
              "  case \"$a\" in --silent|--loglevel=silent|-s) exit 1;; esac\n"
              "done\n"
              "echo 'npm ERR! code E404' >&2\n"
              "echo 'npm ERR! 404 Not Found - GET https://registry.npmjs.org/@iconify-json%2fnoto' >&2\n"
              "exit 1\n");

  QProcess run;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("PATH", root.filePath("fakebin") + ":/usr/bin:/bin");
  run.setProcessEnvironment(env);
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start("bash", {root.filePath("scripts/install-deps")});
  ASSERT_TRUE(run.waitForFinished(60000));
  const QString output = QString::fromLocal8Bit(run.readAll());
  EXPECT_NE(run.exitCode(), 0);
  EXPECT_TRUE(output.contains("npm ERR! 404 Not Found")) << output.toStdString();
  EXPECT_TRUE(output.contains("install-deps: npm could not install @iconify-json/noto"))
      << output.toStdString();
}

}  // namespace
