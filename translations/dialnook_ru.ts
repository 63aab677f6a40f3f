<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>DecodeSnapshotRates</name>
    <message>
        <location filename="../rates/ratesSnapshotRows.cpp" line="+39"/>
        <source>The kept rates of the group are damaged.</source>
        <translation>Сохранённые тарифы группы повреждены.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>The kept rates of the group are of an unknown form.</source>
        <translation>Сохранённые тарифы группы имеют неизвестный формат.</translation>
    </message>
</context>
<context>
    <name>EConvertError</name>
    <message>
        <location filename="../service/ReplyValues.cpp" line="+20"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не является допустимым целым числом</translation>
    </message>
    <message>
        <location filename="../service/decimalText.cpp" line="+67"/>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» не является допустимым числом с плавающей точкой</translation>
    </message>
</context>
<context>
    <name>JournalKind</name>
    <message>
        <location filename="../journal/JournalKinds.cpp" line="+16"/>
        <source>Sign-in</source>
        <translation>Вход</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign-out</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup</source>
        <translation>Резервная копия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rates fetched</source>
        <translation>Загружены тарифы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All rates changed</source>
        <translation>Изменены все тарифы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rates change undone</source>
        <translation>Отменено изменение тарифов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rates recalculated</source>
        <translation>Пересчитаны тарифы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate edited</source>
        <translation>Изменён тариф</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group added</source>
        <translation>Добавлена группа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group changed</source>
        <translation>Изменена группа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group deleted</source>
        <translation>Удалена группа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operator added</source>
        <translation>Добавлен оператор</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operator changed</source>
        <translation>Изменён оператор</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operator made inactive</source>
        <translation>Оператор сделан неактивным</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operator deleted</source>
        <translation>Удалён оператор</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options saved</source>
        <translation>Сохранены настройки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deposit or top-up</source>
        <translation>Депозит или пополнение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payment</source>
        <translation>Оплата</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discount</source>
        <translation>Скидка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payment voided</source>
        <translation>Платёж аннулирован</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payment refunded</source>
        <translation>Возврат по платежу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Counter sale</source>
        <translation>Продажа на кассе</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extra item added</source>
        <translation>Добавлен дополнительный товар</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extra item changed</source>
        <translation>Изменён дополнительный товар</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extra item removed</source>
        <translation>Удалён дополнительный товар</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shift closed with a count</source>
        <translation>Смена закрыта с пересчётом</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Held call billed</source>
        <translation>Задержанный звонок оплачен</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Held call dismissed</source>
        <translation>Задержанный звонок отклонён</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call to a flagged number</source>
        <translation>Звонок на отмеченный номер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Booth stopped for a flagged call</source>
        <translation>Кабина остановлена из-за отмеченного звонка</translation>
    </message>
</context>
<context>
    <name>ReplaceRates</name>
    <message>
        <location filename="../rates/ratesReplacement.cpp" line="+194"/>
        <source>%1 kept, %2 changed, %3 new, %4 removed</source>
        <translation>%1 без изменений, %2 изменено, %3 новых, %4 удалено</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <location filename="../app/SingleInstance.cpp" line="+47"/>
        <source>Dialnook keeps its lock in a folder of its user&apos;s own, and %1 is not: it is a link, another user&apos;s, or open to others. Remove it, or make it a folder of yours alone (chmod 700), and start Dialnook again.</source>
        <translation>Dialnook хранит свою блокировку в папке, принадлежащей только его пользователю, а %1 не такая: это ссылка, папка другого пользователя или открытая для других. Удалите её или сделайте папкой только для себя (chmod 700) и запустите Dialnook снова.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dialnook cannot write its lock %1: %2.</source>
        <translation>Dialnook не может записать свою блокировку %1: %2.</translation>
    </message>
</context>
<context>
    <name>TBackupDatabase</name>
    <message>
        <location filename="../app/backupDatabase.cpp" line="+17"/>
        <source>Back up database</source>
        <translation>Резервная копия базы данных</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Firebird backups (*.fbk)</source>
        <translation>Резервные копии Firebird (*.fbk)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Backing up the database…</source>
        <translation>Создание резервной копии базы данных…</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The database was not backed up, and no backup file was written. Check that the folder exists and has room, then back up again.</source>
        <translation>Резервная копия базы данных не создана, файл не записан. Проверьте, что папка существует и в ней есть место, затем повторите.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The database was backed up to %1</source>
        <translation>Резервная копия базы данных сохранена в %1</translation>
    </message>
</context>
<context>
    <name>TBooth</name>
    <message>
        <location filename="../booths/booth.cpp" line="+63"/>
        <source>State:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Started:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number:</source>
        <translation>Номер:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Country:</source>
        <translation>Страна:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session time:</source>
        <translation>Время сеанса:</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Free</source>
        <translation>Свободна</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In use</source>
        <translation>Занята</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In call</source>
        <translation>Идёт звонок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation>Отключена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <location line="+170"/>
        <source>Stop not stored</source>
        <translation>Остановка не сохранена</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop not finished</source>
        <translation>Остановка не завершена</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto-stop retrying</source>
        <translation>Автоостановка: повтор</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start not confirmed</source>
        <translation>Запуск не подтверждён</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n call(s) held</source>
        <translation>
            <numerusform>%n звонок задержан</numerusform>
            <numerusform>%n звонка задержано</numerusform>
            <numerusform>%n звонков задержано</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBoothFlows</name>
    <message>
        <location filename="../booths/boothFlows.cpp" line="+107"/>
        <source>Start booth %1?</source>
        <translation>Запустить кабину %1?</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>%1 is no longer free at the service. Nothing was started here.</source>
        <translation>%1 больше не свободна в сервисе. Здесь ничего не запущено.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 was started at another counter: its tile now shows that customer&apos;s session. Nothing was started here.</source>
        <translation>%1 запущена на другой кассе: её плитка теперь показывает сеанс того клиента. Здесь ничего не запущено.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The deposit of %1 for %2 was not taken: give it back to the customer.</source>
        <translation>Депозит %1 за %2 не принят: верните его клиенту.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1 has a session open at another counter: its tile now shows that one.</source>
        <translation>У %1 открыт сеанс на другой кассе: её плитка теперь показывает его.</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>The deposit of %1 is more than the provider&apos;s credit left (%2 €): the calls may be cut off before the deposit is used up. Start booth %3 all the same?</source>
        <translation>Залог %1 больше оставшегося кредита у провайдера (%2 €): звонки могут прерваться раньше, чем залог будет израсходован. Всё равно запустить кабину %3?</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The session of %1 was stopped meanwhile: the deposit of %2 was not taken. Give it back to the customer.</source>
        <translation>Тем временем сеанс %1 был остановлен: депозит %2 не принят. Верните его клиенту.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The deposit of %1 for %2 was not stored: %3<byte value="xd"/>
Try again? If not, give the money back to the customer: it is recorded nowhere.</source>
        <translation>Депозит %1 за %2 не сохранён: %3<byte value="xd"/>
Попробовать ещё раз? Если нет, верните деньги клиенту: они нигде не записаны.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Only a prepaid booth in use can be topped up.</source>
        <translation>Пополнить депозит можно только у занятой кабины с предоплатой.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>You cannot stop %1 right now: a call is running. Stop it when the call has ended.</source>
        <translation>Сейчас нельзя остановить %1: идёт звонок. Остановите её, когда звонок закончится.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You cannot stop %1 right now: the service does not show it in use.</source>
        <translation>Сейчас нельзя остановить %1: сервис не показывает её занятой.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop booth %1?</source>
        <translation>Остановить кабину %1?</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The calls of %1 could not be sorted out: %2<byte value="xd"/>
Click the booth again to finish its stop.</source>
        <translation>Не удалось разобрать звонки %1: %2<byte value="xd"/>
Нажмите на кабину ещё раз, чтобы завершить её остановку.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>%1 was not stopped: %2</source>
        <translation>%1 не остановлена: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 was stopped at another counter meanwhile. Nothing was stopped here; the tile shows what the booth holds now.</source>
        <translation>Тем временем %1 остановлена на другой кассе. Здесь ничего не остановлено; плитка показывает, что сейчас в кабине.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is being stopped at another counter. Nothing was stopped here.</source>
        <translation>%1 останавливается на другой кассе. Здесь ничего не остановлено.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The calls of %1 could not be priced: %2<byte value="xd"/>
Click the booth again to store them.</source>
        <translation>Не удалось рассчитать стоимость звонков %1: %2<byte value="xd"/>
Нажмите на кабину ещё раз, чтобы сохранить их.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The calls of %1 are not stored: %2<byte value="xd"/>
Nothing of this stop was stored. Click the booth again to store them.</source>
        <translation>Звонки %1 не сохранены: %2<byte value="xd"/>
Ничего из этой остановки не сохранено. Нажмите на кабину ещё раз, чтобы сохранить их.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Deleted session: unknown SessionID!</source>
        <translation>Сеанс удалён: неизвестный SessionID!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corrupted session, deleted.</source>
        <translation>Повреждённый сеанс удалён.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 had no open session of its own: its calls are stored in a new session.</source>
        <translation>У %1 не было своего открытого сеанса: её звонки сохранены в новом сеансе.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 was stopped while nobody was signed in. Its checkout waits in the calls window: sign in and take the payment there.</source>
        <translation>%1 остановлена, когда никто не был в системе. Её расчёт ждёт в окне Звонки: войдите и примите оплату там.</translation>
    </message>
    <message numerus="yes">
        <location filename="../booths/heldCallsMessage.cpp" line="+12"/>
        <source>%n call(s) of %1 are held and not billed: %2. An administrator bills or dismisses them in the Calls window.</source>
        <translation>
            <numerusform>%n звонок %1 задержан и не включён в счёт: %2. Администратор включает его в счёт или отклоняет в окне «Звонки».</numerusform>
            <numerusform>%n звонка %1 задержаны и не включены в счёт: %2. Администратор включает их в счёт или отклоняет в окне «Звонки».</numerusform>
            <numerusform>%n звонков %1 задержаны и не включены в счёт: %2. Администратор включает их в счёт или отклоняет в окне «Звонки».</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBoothLive</name>
    <message>
        <location filename="../booths/boothLive.cpp" line="+20"/>
        <source>%1 %2/min</source>
        <translation>%1 %2/мин</translation>
    </message>
</context>
<context>
    <name>TCallDetail</name>
    <message>
        <location filename="../history/callDetail.cpp" line="+53"/>
        <source>The call is no longer in the database.</source>
        <translation>Звонка больше нет в базе данных.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>grace time %1 s, first step %2 s, further steps %3 s</source>
        <translation>льготное время %1 с, первый шаг %2 с, следующие шаги %3 с</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Within the grace time: not billed by length (%1).</source>
        <translation>В пределах льготного времени: длительность не оплачивается (%1).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Billed with other settings than today&apos;s (%1).</source>
        <translation>Тарифицирован с другими настройками, чем сегодняшние (%1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Special billing, every started minute in full: %1 × 60 s (%2).</source>
        <translation>Особая тарификация, каждая начатая минута полностью: %1 × 60 с (%2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Past the grace time, the first step and every started further step in full: %1 s + %2 × %3 s (%4).</source>
        <translation>После льготного времени первый шаг и каждый начатый следующий шаг полностью: %1 с + %2 × %3 с (%4).</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Call detail</source>
        <translation>Подробности звонка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Booth:</source>
        <translation>Кабина:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number:</source>
        <translation>Номер:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination:</source>
        <translation>Направление:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Route:</source>
        <translation>Маршрут:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connected:</source>
        <translation>Соединён:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Billed length:</source>
        <translation>Оплачиваемая длительность:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How:</source>
        <translation>Как:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate:</source>
        <translation>Тариф:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 a minute</source>
        <translation>%1 за минуту</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Charge for the billed length:</source>
        <translation>Плата за оплачиваемую длительность:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection fee:</source>
        <translation>Плата за соединение:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VAT:</source>
        <translation>НДС:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total:</source>
        <translation>Итого:</translation>
    </message>
</context>
<context>
    <name>TCounterOptions</name>
    <message>
        <location filename="../options/counterOptions.cpp" line="+17"/>
        <source> Counter </source>
        <translation> Касса </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pr&amp;epaid booths: ask a deposit at every start</source>
        <translation>Кабины с пре&amp;доплатой: запрашивать депозит при каждом запуске</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop a booth when &amp;its deposit is used up</source>
        <translation>Останавливать кабину, когда её депозит ис&amp;черпан</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;heckout after a stop: extras, amount paid and change</source>
        <translation>Ра&amp;счёт после остановки: доп. товары, полученная сумма и сдача</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Round the total up to</source>
        <translation>Округлять сумму в большую сторону до</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Largest discount</source>
        <translation>Наибольшая скидка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the booths &amp;window after signing in</source>
        <translation>Открывать окно «&amp;Кабины» после входа</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xtra items...</source>
        <translation>Дополнительные товар&amp;ы...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Round the &amp;total up to:</source>
        <translation>Окр&amp;углять сумму в большую сторону до:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Largest &amp;discount:</source>
        <translation>Наибольшая ск&amp;идка:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>% of the calls and extras (0: none)</source>
        <translation>% от звонков и дополнительных товаров (0: нет)</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Largest discount: type a percentage from 0 to 100.</source>
        <translation>Наибольшая скидка: введите процент от 0 до 100.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Round the total up to: choose one of the steps offered.</source>
        <translation>Округлять сумму в большую сторону до: выберите один из предложенных шагов.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stopping a booth when its deposit is used up needs prepaid booths.</source>
        <translation>Для остановки кабины при исчерпании депозита нужны кабины с предоплатой.</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Stop a booth at once that calls a premium-rate, shared-cost or satellite number</source>
        <translation>Сразу останавливать кабину, звонящую на платный, с разделённой оплатой или спутниковый номер</translation>
    </message>
</context>
<context>
    <name>TCreditWarningOptions</name>
    <message>
        <location filename="../options/creditWarningOptions.cpp" line="+17"/>
        <source> Provider&apos;s credit </source>
        <translation> Кредит у провайдера </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Warn when the credit left falls to</source>
        <translation>Предупреждать, когда оставшийся кредит упадёт до</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Warn when the credit left falls to:</source>
        <translation>&amp;Предупреждать, когда оставшийся кредит упадёт до:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>€ (0: no warning)</source>
        <translation>€ (0: без предупреждения)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Warn when the credit left falls to: type 0 or a positive amount in euro.</source>
        <translation>Предупреждать, когда оставшийся кредит упадёт до: введите 0 или положительную сумму в евро.</translation>
    </message>
</context>
<context>
    <name>TCustomerDisplayChoice</name>
    <message>
        <location filename="../options/customerDisplayChoice.cpp" line="+23"/>
        <source> Customer display </source>
        <translation> Дисплей для клиента </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In a window</source>
        <translation>В окне</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A screen beside the counter&apos;s</source>
        <translation>Экран рядом с экраном кассы</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sh&amp;ow:</source>
        <translation>Диспле&amp;й:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on &amp;screen:</source>
        <translation>на &amp;экране:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Pole display (CD5220) on device:</source>
        <translation>Дисплей на стойке (CD5220) на устройст&amp;ве:</translation>
    </message>
</context>
<context>
    <name>TDestination</name>
    <message>
        <location filename="../shop/destination.cpp" line="+24"/>
        <source>fixed line</source>
        <translation>стационарный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mobile</source>
        <translation>мобильный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fixed line or mobile</source>
        <translation>стационарный или мобильный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>toll free</source>
        <translation>бесплатный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>premium rate</source>
        <translation>платный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>shared cost</source>
        <translation>с разделённой оплатой</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>internet telephony</source>
        <translation>интернет-телефония</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>personal number</source>
        <translation>личный номер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pager</source>
        <translation>пейджер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>company number</source>
        <translation>номер компании</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>voicemail</source>
        <translation>голосовая почта</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Premium rate</source>
        <translation>Платный номер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shared cost</source>
        <translation>Разделённая оплата</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+41"/>
        <source>Satellite</source>
        <translation>Спутниковый</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>+1, not US/Canada</source>
        <translation>+1, не США/Канада</translation>
    </message>
</context>
<context>
    <name>TExtrasPicker</name>
    <message>
        <location filename="../history/extrasPicker.cpp" line="+16"/>
        <source>Extra items</source>
        <translation>Дополнительные товары</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Item</source>
        <translation>Товар</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 %2 (%3 + VAT %4 %)</source>
        <translation>%1 %2 (%3 + НДС %4 %)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quantity of %1</source>
        <translation>Количество: %1</translation>
    </message>
</context>
<context>
    <name>TFirebirdLockFolder</name>
    <message>
        <location filename="../app/firebirdLockFolder.cpp" line="+24"/>
        <source>The database engine keeps its locks in a folder of its user&apos;s own, and %1 is not one: remove it, or make it a folder of yours alone (chmod 700), and start again.</source>
        <translation>Ядро базы данных хранит свои блокировки в папке, принадлежащей только его пользователю, а %1 не такая: удалите её или сделайте папкой только для себя (chmod 700) и запустите снова.</translation>
    </message>
</context>
<context>
    <name>TFormPost</name>
    <message>
        <location filename="../service/FormPost.cpp" line="+18"/>
        <source>invalid service address</source>
        <translation>недопустимый адрес сервиса</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>malformed reply: larger than %1 bytes</source>
        <translation>искажённый ответ: больше %1 байт</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no progress for %1 s, the request was abandoned</source>
        <translation>нет передачи данных в течение %1 с, запрос прерван</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no complete reply within %1 s, the request was abandoned</source>
        <translation>нет полного ответа в течение %1 с, запрос прерван</translation>
    </message>
</context>
<context>
    <name>THeldCalls</name>
    <message>
        <location filename="../shop/heldCallDecisions.cpp" line="+34"/>
        <source>This call was billed or dismissed meanwhile; the list shows it now.</source>
        <translation>Тем временем этот звонок включён в счёт или отклонён; список теперь это показывает.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>session %1, call to %2 at %3, %4 EUR if billed</source>
        <translation>сеанс %1, звонок на %2 в %3, %4 EUR при оплате</translation>
    </message>
</context>
<context>
    <name>THeldCallsView</name>
    <message>
        <location filename="../history/HeldCallsView.cpp" line="+50"/>
        <source>Booth</source>
        <translation>Кабина</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Called number</source>
        <translation>Набранный номер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination</source>
        <translation>Направление</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length (s)</source>
        <translation>Длительность (с)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Held because</source>
        <translation>Задержан, потому что</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+83"/>
        <source>Purchasing price</source>
        <translation>Закупочная цена</translation>
    </message>
    <message>
        <location line="-81"/>
        <location line="+83"/>
        <source>Total if billed</source>
        <translation>Сумма при включении в счёт</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Decision</source>
        <translation>Решение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By</source>
        <translation>Кем</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At</source>
        <translation>Когда</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>billed</source>
        <translation>в счёте</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dismissed</source>
        <translation>отклонён</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Bill held call</source>
        <translation>&amp;Включить задержанный звонок в счёт</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Dismiss held call</source>
        <translation>&amp;Отклонить задержанный звонок</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The call to %1 of %2 (%3)</source>
        <translation>Звонок на %1 из %2 (%3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is added to its session&apos;s bill. Bill it?</source>
        <translation>%1 будет добавлен в счёт своего сеанса. Включить в счёт?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is never billed. Dismiss it?</source>
        <translation>%1 никогда не будет включён в счёт. Отклонить?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Nothing was decided: %1</source>
        <translation>Ничего не решено: %1</translation>
    </message>
</context>
<context>
    <name>THeldReason</name>
    <message>
        <location filename="../shop/heldReason.cpp" line="+8"/>
        <source>negative length</source>
        <translation>отрицательная длительность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>longer than its rental</source>
        <translation>дольше аренды кабины</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>connected outside its rental</source>
        <translation>соединён вне аренды кабины</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>negative service cost</source>
        <translation>отрицательная стоимость у сервиса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a cost that is not a finite amount</source>
        <translation>стоимость, не являющаяся конечной суммой</translation>
    </message>
</context>
<context>
    <name>TInvoiceTemplate</name>
    <message>
        <location filename="../shop/invoiceTemplate.cpp" line="+18"/>
        <source>The invoice template &quot;%1&quot; is not in &quot;%2&quot;.</source>
        <translation>Шаблона счёта «%1» нет в «%2».</translation>
    </message>
</context>
<context>
    <name>TLanguageChoice</name>
    <message>
        <location filename="../options/languageChoice.cpp" line="+17"/>
        <source>System language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The new language is used from the next start of Dialnook.</source>
        <translation>Новый язык будет использоваться со следующего запуска Dialnook.</translation>
    </message>
</context>
<context>
    <name>TLiveTiles</name>
    <message numerus="yes">
        <location filename="../booths/liveTiles.cpp" line="+210"/>
        <source>≈ %1 %2, calls: %n</source>
        <translation>
            <numerusform>≈ %1 %2, звонков: %n</numerusform>
            <numerusform>≈ %1 %2, звонков: %n</numerusform>
            <numerusform>≈ %1 %2, звонков: %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left: %1 %2</source>
        <translation>Осталось: %1 %2</translation>
    </message>
</context>
<context>
    <name>TPeriodPicker</name>
    <message>
        <location filename="../history/PeriodPicker.cpp" line="+12"/>
        <source>From:</source>
        <translation>С:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To:</source>
        <translation>По:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>To: choose a day on or after the From day (%1).</source>
        <translation>По: выберите день не раньше начального (%1).</translation>
    </message>
</context>
<context>
    <name>TPoleDisplay</name>
    <message>
        <location filename="../booths/poleDisplay.cpp" line="+52"/>
        <source>The pole display on &quot;%1&quot; shows nothing: %2.<byte value="xd"/>
Check that it is plugged in, or choose its device again in Options, Counter.</source>
        <translation>Дисплей на стойке на &quot;%1&quot; ничего не показывает: %2.<byte value="xd"/>
Проверьте, подключён ли он, или выберите его устройство заново в Настройках, Касса.</translation>
    </message>
</context>
<context>
    <name>TReceiptPrinter</name>
    <message>
        <location filename="../shop/receiptPrinter.cpp" line="+73"/>
        <source>The receipt printer &quot;%1&quot; did not take the receipt: %2.<byte value="xd"/>
Check that it is on, has paper and is connected, or choose it again in Options, Invoice.</source>
        <translation>Чековый принтер «%1» не принял чек: %2.<byte value="xd"/>
Проверьте, что он включён, в нём есть бумага и он подключён, или выберите его заново в Настройках, Счёт.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The payment is stored, but the cash drawer did not open: the receipt printer &quot;%1&quot; did not answer (%2). Open the drawer with its key.</source>
        <translation>Оплата записана, но денежный ящик не открылся: чековый принтер «%1» не ответил (%2). Откройте ящик ключом.</translation>
    </message>
</context>
<context>
    <name>TReceiptPrinterOptions</name>
    <message>
        <location filename="../options/receiptPrinterOptions.cpp" line="+30"/>
        <source> Receipt printer </source>
        <translation> Чековый принтер </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None: print through the preview</source>
        <translation>Нет: печать через предпросмотр</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CUPS queue, raw</source>
        <translation>Очередь CUPS, без обработки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network printer, port 9100</source>
        <translation>Сетевой принтер, порт 9100</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device file</source>
        <translation>Файл устройства</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Address:</source>
        <translation>&amp;Адрес:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>80 mm</source>
        <translation>80 мм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>58 mm</source>
        <translation>58 мм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll width</source>
        <translation>Ширина ленты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the cash dra&amp;wer at each payment</source>
        <translation>Открывать денежный &amp;ящик при каждой оплате</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pin 2</source>
        <translation>контакт 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pin 5</source>
        <translation>контакт 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drawer pin</source>
        <translation>Контакт ящика</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drawer pulse</source>
        <translation>Импульс на ящик</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause after the pulse</source>
        <translation>Пауза после импульса</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>P&amp;rinter:</source>
        <translation>П&amp;ринтер:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>pulse</source>
        <translation>импульс</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pause</source>
        <translation>пауза</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the queue&apos;s name, for example receipts</source>
        <translation>имя очереди, например receipts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>host or host:port, for example 192.168.1.50</source>
        <translation>хост или хост:порт, например 192.168.1.50</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Type the receipt printer&apos;s address: %1.</source>
        <translation>Введите адрес чекового принтера: %1.</translation>
    </message>
</context>
<context>
    <name>TReplyDocument</name>
    <message>
        <location filename="../service/ReplyDocument.cpp" line="+65"/>
        <source>%1 at offset %2</source>
        <translation>%1 по смещению %2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>no document</source>
        <translation>нет документа</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the path is not absolute</source>
        <translation>путь не абсолютный</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>there is no element %1</source>
        <translation>нет элемента %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>invalid step &apos;%1&apos;</source>
        <translation>недопустимый шаг «%1»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>there is no element &apos;%1&apos;</source>
        <translation>нет элемента «%1»</translation>
    </message>
</context>
<context>
    <name>TSchemaUpgrade</name>
    <message>
        <location filename="../app/schemaUpgrade.cpp" line="+95"/>
        <source>Cannot make the folder %1.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>This shop&apos;s database was made or upgraded by a newer Dialnook (schema version %1); this program knows versions up to %2. Install the newer Dialnook to open it.</source>
        <translation>База данных салона создана или обновлена более новой версией Dialnook (версия схемы %1); эта программа знает версии до %2. Установите более новый Dialnook, чтобы открыть её.</translation>
    </message>
</context>
<context>
    <name>TShiftReport</name>
    <message>
        <location filename="../history/shiftReport.cpp" line="+24"/>
        <source>Shift report</source>
        <translation>Отчёт смены</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Shift %1 of %2</source>
        <translation>Смена %1, оператор %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the operator&apos;s first money</source>
        <translation>первых денег оператора</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closed</source>
        <translation>Закрыта</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open, up to</source>
        <translation>Открыта, до</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calls billed</source>
        <translation>Тарифицировано звонков</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Money in %1</source>
        <translation>Деньги в %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payments</source>
        <translation>Платежи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Counter sales without a booth</source>
        <translation>Продажи на кассе без кабины</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calls</source>
        <translation>Звонки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extras</source>
        <translation>Доп. товары</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rounding</source>
        <translation>Округление</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discounts given</source>
        <translation>Предоставлено скидок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paid less change</source>
        <translation>Оплачено за вычетом сдачи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deposits held</source>
        <translation>Принято залогов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deposits given back</source>
        <translation>Возвращено залогов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voids</source>
        <translation>Аннулирования</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Given back by voids</source>
        <translation>Возвращено аннулированиями</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refunds</source>
        <translation>Возвраты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Given back by refunds</source>
        <translation>Возвращено возвратами</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expected in the drawer</source>
        <translation>Ожидается в кассе</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The count in %1</source>
        <translation>Пересчёт в %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Expected</source>
        <translation>Ожидалось</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Counted</source>
        <translation>Пересчитано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Difference</source>
        <translation>Разница</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not counted yet</source>
        <translation>Ещё не пересчитана</translation>
    </message>
</context>
<context>
    <name>TShopFolder</name>
    <message>
        <location filename="../app/shopFolder.cpp" line="+48"/>
        <source>The shop folder %1 does not exist. Make a shop with: dialnook-new-shop DIR</source>
        <translation>Папка салона %1 не существует. Создайте салон командой: dialnook-new-shop DIR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The shop folder %1 belongs to another user. Dialnook serves only a shop of its user&apos;s own: start it as that user, or make a shop of yours with: dialnook-new-shop DIR</source>
        <translation>Папка салона %1 принадлежит другому пользователю. Dialnook работает только с салоном своего пользователя: запустите его от имени этого пользователя или создайте свой салон командой: dialnook-new-shop DIR</translation>
    </message>
</context>
<context>
    <name>TShopsSummary</name>
    <message>
        <location filename="../reports/ShopsSummary.cpp" line="+46"/>
        <source>Shop</source>
        <translation>Магазин</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sessions</source>
        <translation>Сеансы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calls</source>
        <translation>Звонки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Billed minutes</source>
        <translation>Оплачиваемые минуты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Takings</source>
        <translation>Выручка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VAT</source>
        <translation>НДС</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purchasing cost</source>
        <translation>Закупочная стоимость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Margin</source>
        <translation>Наценка</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Other s&amp;hops…</source>
        <translation>Другие &amp;магазины…</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>This shop</source>
        <translation>Этот магазин</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Reading the shops&apos; takings…</source>
        <translation>Чтение выручки магазинов…</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not reached, left out of the sums: %1.</source>
        <translation>Недоступны, не вошли в суммы: %1.</translation>
    </message>
</context>
<context>
    <name>TTemplateChoice</name>
    <message>
        <location filename="../options/templateChoice.cpp" line="+27"/>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Invoice template</source>
        <translation>Шаблон счёта</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>RTF documents (*.rtf)</source>
        <translation>Документы RTF (*.rtf)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>TThermalReceipt</name>
    <message>
        <location filename="../history/thermalReceipt.cpp" line="+72"/>
        <source>RECEIPT COPY</source>
        <translation>ЧЕК КОПИЯ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>RECEIPT</source>
        <translation>ЧЕК</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No. %1</source>
        <translation>№ %1</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Booth: %1</source>
        <translation>Кабина: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+45"/>
        <source>Operator: %1</source>
        <translation>Оператор: %1</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Start: %1</source>
        <translation>Начало: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop: %1</source>
        <translation>Конец: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Number, destination</source>
        <translation>Номер, направление</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Length</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Calls: %1</source>
        <translation>Звонков: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Counter sale</source>
        <translation>Продажа на кассе</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sold: %1</source>
        <translation>Продано: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TOTAL: %1</source>
        <translation>ИТОГО: %1</translation>
    </message>
</context>
<context>
    <name>TUpgradeAtStart</name>
    <message>
        <location filename="../app/upgradeAtStart.cpp" line="+20"/>
        <source>The version of the shop&apos;s database cannot be read, so Dialnook closes. Check that the database server is running, then start Dialnook again.</source>
        <translation>Не удаётся прочитать версию базы данных салона, поэтому Dialnook закрывается. Проверьте, что сервер базы данных работает, затем запустите Dialnook снова.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>This shop&apos;s database is of an older version (%1) than this program (%2) and must be upgraded first. Ask an administrator to start Dialnook and sign in: the upgrade then runs after a backup. Nothing was changed.</source>
        <translation>База данных салона старой версии (%1), чем эта программа (%2), и её нужно сначала обновить. Попросите администратора запустить Dialnook и войти: обновление выполнится после резервного копирования. Ничего не изменено.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Backing up the database before its upgrade…</source>
        <translation>Создание резервной копии базы данных перед обновлением…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The database was not upgraded: the backup that must come first failed, so nothing was changed. Make room or fix the folder and start Dialnook again.</source>
        <translation>База данных не обновлена: не удалось создать резервную копию, которая делается сначала, поэтому ничего не изменено. Освободите место или исправьте папку и запустите Dialnook снова.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Upgrading the database…</source>
        <translation>Обновление базы данных…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Upgrading the database to version %1 failed, and nothing of that step was kept: the database is at version %2. The backup taken before the upgrade is %3.</source>
        <translation>Обновление базы данных до версии %1 не удалось, и ничего из этого шага не сохранено: база данных осталась версии %2. Резервная копия, сделанная перед обновлением: %3.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The upgrade was not written into the journal.</source>
        <translation>Обновление не было записано в журнал.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database was upgraded to version %1. The backup taken before the upgrade is %2.</source>
        <translation>База данных обновлена до версии %1. Резервная копия, сделанная перед обновлением: %2.</translation>
    </message>
</context>
<context>
    <name>TXMLRPC</name>
    <message>
        <location filename="../service/XMLRPC.cpp" line="+72"/>
        <source>not authorized</source>
        <translation>нет входа в сервис</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Busy.</source>
        <translation>Занято.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>response not ok</source>
        <translation>ответ с ошибкой</translation>
    </message>
</context>
<context>
    <name>TfAbout</name>
    <message>
        <location filename="../app/about.cpp" line="+12"/>
        <location line="+19"/>
        <source>About Dialnook</source>
        <translation>О программе Dialnook</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>GNU LGPL version 3; Qt Charts: GNU GPL version 3</source>
        <translation>GNU LGPL версии 3; Qt Charts: GNU GPL версии 3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unicode License</source>
        <translation>Лицензия Unicode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version: %1</source>
        <translation>Версия: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database: %1</source>
        <translation>База данных: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Libraries and their licences:</source>
        <translation>Библиотеки и их лицензии:</translation>
    </message>
</context>
<context>
    <name>TfBooths</name>
    <message>
        <location filename="../booths/booths.cpp" line="+587"/>
        <source>The stop did not go through.</source>
        <translation>Остановка не удалась.</translation>
    </message>
    <message>
        <location line="-530"/>
        <location line="+61"/>
        <location filename="../booths/boothsContainer.cpp" line="+26"/>
        <source>Booths</source>
        <translation>Кабины</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Обновить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Counter &amp;sale...</source>
        <translation>&amp;Продажа на кассе...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Credit:</source>
        <translation>Кредит:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Credit limit:</source>
        <translation>Кредитный лимит:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The calls of the booths could not be read from the database. Check that the database server is running, then open the window again.</source>
        <translation>Не удалось прочитать звонки кабин из базы данных. Проверьте, что сервер базы данных работает, затем откройте окно снова.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The telephony service did not send the list of booths, so none is shown. Check the connection to the service, then open the window again.</source>
        <translation>Телефонный сервис не прислал список кабин, поэтому ни одна не показана. Проверьте связь с сервисом, затем откройте окно снова.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The telephony service did not make the free booths ready. They are shown; if one does not start, open the window again.</source>
        <translation>Телефонный сервис не подготовил свободные кабины. Они показаны; если какая-то не запускается, откройте окно снова.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The booths&apos; open sessions could not be read from the database. Check that the database server is running, then open the window again.</source>
        <translation>Не удалось прочитать открытые сеансы кабин из базы данных. Проверьте, что сервер базы данных работает, затем откройте окно снова.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Booth not found, session deleted.</source>
        <translation>Кабина не найдена, сеанс удалён.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Credit: </source>
        <translation>Кредит: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Credit limit: </source>
        <translation>Кредитный лимит: </translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The provider&apos;s credit left is down to %1. Top the account up before the booths&apos; calls are cut off.</source>
        <translation>Оставшийся кредит у провайдера снизился до %1. Пополните счёт, пока звонки в кабинах не прервались.</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>&amp;Top up deposit...</source>
        <translation>&amp;Пополнить депозит...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The deposit of %1 is used up.</source>
        <translation>Депозит %1 исчерпан.</translation>
    </message>
    <message>
        <location filename="../booths/callPricing.cpp" line="+96"/>
        <source>Unable to find rate for number: </source>
        <translation>Не найден тариф для номера: </translation>
    </message>
    <message>
        <location filename="../booths/serviceTrouble.cpp" line="+11"/>
        <source>The telephony service did not answer (HTTP %1). The booths keep their state; the program tries again at the next refresh.</source>
        <translation>Телефонный сервис не ответил (HTTP %1). Кабины сохраняют своё состояние; программа повторит попытку при следующем обновлении.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The telephony service did not answer. The booths keep their state; the program tries again at the next refresh.</source>
        <translation>Телефонный сервис не ответил. Кабины сохраняют своё состояние; программа повторит попытку при следующем обновлении.</translation>
    </message>
    <message>
        <location filename="../booths/booths.cpp" line="-449"/>
        <source>&amp;Price of a call...</source>
        <translation>&amp;Цена звонка...</translation>
    </message>
    <message>
        <location line="+308"/>
        <source>%1 was stopped: it called %2 (%3).</source>
        <translation>%1 остановлена: набран номер %2 (%3).</translation>
    </message>
    <message>
        <location filename="../booths/closeQuestion.cpp" line="+14"/>
        <source>Booths in use: %1. They keep running while Dialnook is closed and are taken back when the booths window opens next.</source>
        <translation>Занятые кабины: %1. Они продолжают работать, пока Dialnook закрыт, и будут приняты обратно при следующем открытии окна кабин.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Booths in use: %1. They keep running while the booths window is closed and are taken back when it opens next.</source>
        <translation>Занятые кабины: %1. Они продолжают работать, пока окно кабин закрыто, и будут приняты обратно при следующем его открытии.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The stops of %1 are not finished; they are finished when the booths window opens again.</source>
        <translation>Остановки %1 не завершены; они будут завершены при следующем открытии окна кабин.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close anyway?</source>
        <translation>Всё равно закрыть?</translation>
    </message>
    <message>
        <location filename="../booths/creditAheadText.cpp" line="+21"/>
        <source>Credit is used up</source>
        <translation>Кредит исчерпан</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Credit lasts more than a week</source>
        <translation>Кредита хватит больше чем на неделю</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Credit lasts until about %1</source>
        <translation>Кредита хватит примерно до %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Credit lasts until about %1 %2</source>
        <translation>Кредита хватит примерно до %1 %2</translation>
    </message>
</context>
<context>
    <name>TfCalls</name>
    <message>
        <location filename="../history/Calls.cpp" line="+113"/>
        <location line="+24"/>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+24"/>
        <source>Booth</source>
        <translation>Кабина</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+11"/>
        <location line="+16"/>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Stop</source>
        <translation>Конец</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+138"/>
        <location line="+110"/>
        <source>Calls</source>
        <translation>Звонки</translation>
    </message>
    <message>
        <location line="-247"/>
        <location line="+31"/>
        <source>Total cost</source>
        <translation>Общая сумма</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Paid</source>
        <translation>Оплачено</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+16"/>
        <source>Called number</source>
        <translation>Набранный номер</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+16"/>
        <source>Destination</source>
        <translation>Направление</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+16"/>
        <source>Length</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+16"/>
        <source>Purchasing price</source>
        <translation>Закупочная цена</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+16"/>
        <source>Bill length</source>
        <translation>Оплачиваемое время</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+16"/>
        <source>Selling price</source>
        <translation>Цена продажи</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+16"/>
        <source>Connection fee</source>
        <translation>Плата за соединение</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+16"/>
        <source>VAT</source>
        <translation>НДС</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>&amp;Print invoice</source>
        <translation>&amp;Печать счёта</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Take payment</source>
        <translation>Принять &amp;оплату</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export to Excel</source>
        <translation>&amp;Экспорт в Excel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+268"/>
        <source>Excel 2007 workbook (*.xlsx)</source>
        <translation>Книга Excel 2007 (*.xlsx)</translation>
    </message>
    <message>
        <location line="-268"/>
        <source>Excel files (*.xls)</source>
        <translation>Файлы Excel (*.xls)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show prices in:</source>
        <translation>Цены в:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EUR</source>
        <translation>EUR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local</source>
        <translation>Местная</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Search number or destination</source>
        <translation>Поиск по номеру или направлению</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Grouped</source>
        <translation>По группам</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ungrouped</source>
        <translation>Без групп</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Held</source>
        <translation>Задержанные</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>This session is paid already.</source>
        <translation>Этот сеанс уже оплачен.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 уже существует. Заменить его?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exporting to %1…</source>
        <translation>Экспорт в %1…</translation>
    </message>
    <message>
        <location line="-463"/>
        <location line="+16"/>
        <source>Country and place</source>
        <translation>Страна и место</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>Call &amp;detail</source>
        <translation>&amp;Детали звонка</translation>
    </message>
    <message>
        <location line="+236"/>
        <source>Call detail</source>
        <translation>Подробности звонка</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The calls are saved in %1.</source>
        <translation>Звонки сохранены в %1.</translation>
    </message>
</context>
<context>
    <name>TfCashUp</name>
    <message>
        <location filename="../history/CashUp.cpp" line="+34"/>
        <source>Close shift</source>
        <translation>Закрытие смены</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Count the cash in the drawer and type what it holds, or count it note by note and coin by coin.</source>
        <translation>Пересчитайте наличные в кассе и введите, сколько в ней, или пересчитайте их по купюрам и монетам.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Count by &amp;notes and coins</source>
        <translation>Пересчёт по &amp;купюрам и монетам</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pieces of %1</source>
        <translation>Штук по %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cash counted</source>
        <translation>Пересчитанные наличные</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cash &amp;counted, %1:</source>
        <translation>&amp;Пересчитано наличных, %1:</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Nobody is signed in: a shift is closed by the operator whose shift it is.</source>
        <translation>Никто не вошёл в систему: смену закрывает оператор, чья это смена.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cash counted must be 0 or a positive amount of %1.</source>
        <translation>Пересчитанная сумма должна быть 0 или положительной суммой в %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The count was not stored: %1<byte value="xd"/>
The shift stays open; count again.</source>
        <translation>Пересчёт не сохранён: %1<byte value="xd"/>
Смена остаётся открытой; пересчитайте ещё раз.</translation>
    </message>
</context>
<context>
    <name>TfCheckout</name>
    <message>
        <location filename="../history/Checkout.cpp" line="+65"/>
        <source>Checkout: %1</source>
        <translation>Расчёт: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calls:</source>
        <translation>Звонки:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Extra items:</source>
        <translation>Дополнительные товары:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extras:</source>
        <translation>Доп. товары:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Discount</source>
        <translation>Скидка</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Discount as</source>
        <translation>Скидка в виде</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>none allowed</source>
        <translation>не разрешена</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Discount:</source>
        <translation>&amp;Скидка:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discount given:</source>
        <translation>Предоставленная скидка:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rounding:</source>
        <translation>Округление:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total due:</source>
        <translation>Всего к оплате:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deposit taken:</source>
        <translation>Полученный депозит:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To pay:</source>
        <translation>Остаток к оплате:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Amount paid</source>
        <translation>Полученная сумма</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amount paid, %1:</source>
        <translation>Полученная сумма, %1:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change:</source>
        <translation>Сдача:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Pay</source>
        <translation>&amp;Оплатить</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Discount: type a percentage from 0 to 100.</source>
        <translation>Скидка: введите процент от 0 до 100.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discount: type 0 or a positive amount of %1.</source>
        <translation>Скидка: введите 0 или положительную сумму в %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Discount: the shop allows at most %1 % of the calls and extras, %2.</source>
        <translation>Скидка: магазин разрешает не более %1 % от звонков и дополнительных товаров, %2.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Give back %1 of the deposit</source>
        <translation>Вернуть %1 из депозита</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 missing</source>
        <translation>Не хватает %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Nobody is signed in: sign in to take the payment.</source>
        <translation>Никто не вошёл: войдите, чтобы принять оплату.</translation>
    </message>
    <message>
        <location filename="../history/amountPaid.cpp" line="+22"/>
        <source>Amount paid must be 0 or a positive amount of %1.</source>
        <translation>Полученная сумма должна быть 0 или положительной суммой в %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Amount paid is below the %1 to pay.</source>
        <translation>Полученная сумма меньше суммы к оплате (%1).</translation>
    </message>
    <message>
        <location filename="../history/Checkout.cpp" line="+24"/>
        <source>The session of %1 was paid at another counter meanwhile. Nothing was stored here.</source>
        <translation>Тем временем сеанс %1 оплачен на другой кассе. Здесь ничего не сохранено.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The payment was not stored: %1<byte value="xd"/>
The session stays stored and unpaid.</source>
        <translation>Оплата не сохранена: %1<byte value="xd"/>
Сеанс остаётся сохранённым и неоплаченным.</translation>
    </message>
</context>
<context>
    <name>TfCounterSale</name>
    <message>
        <location filename="../history/CounterSale.cpp" line="+29"/>
        <source>Counter sale</source>
        <translation>Продажа на кассе</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There are no extra items to sell: an administrator adds them in Options, Extra items.</source>
        <translation>Нет дополнительных товаров для продажи: администратор добавляет их в Настройках, Дополнительные товары.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Extras:</source>
        <translation>Доп. товары:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rounding:</source>
        <translation>Округление:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total due:</source>
        <translation>Всего к оплате:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Amount paid</source>
        <translation>Полученная сумма</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amount paid, %1:</source>
        <translation>Полученная сумма, %1:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change:</source>
        <translation>Сдача:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Pay</source>
        <translation>&amp;Оплатить</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1 missing</source>
        <translation>Не хватает %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nobody is signed in: sign in to take the payment.</source>
        <translation>Никто не вошёл: войдите, чтобы принять оплату.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nothing is sold yet: set how many of an item the customer takes.</source>
        <translation>Пока ничего не продано: укажите, сколько штук товара берёт клиент.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The sale was not stored: %1<byte value="xd"/>
Nothing was sold; try Pay again.</source>
        <translation>Продажа не сохранена: %1<byte value="xd"/>
Ничего не продано; нажмите «Оплатить» ещё раз.</translation>
    </message>
</context>
<context>
    <name>TfCustomerDisplay</name>
    <message>
        <location filename="../booths/customerDisplay.cpp" line="+40"/>
        <location line="+102"/>
        <source>Customer display</source>
        <translation>Дисплей для клиента</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Welcome</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <location filename="../booths/customerLines.cpp" line="+22"/>
        <source>Booth</source>
        <translation>Кабина</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calling</source>
        <translation>Звонок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Per minute</source>
        <translation>За минуту</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>So far</source>
        <translation>Пока</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deposit left</source>
        <translation>Остаток депозита</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Amount due</source>
        <translation>К оплате</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deposit</source>
        <translation>Депозит</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deposit back</source>
        <translation>Возврат депозита</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To pay</source>
        <translation>Осталось оплатить</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paid</source>
        <translation>Оплачено</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing</source>
        <translation>Не хватает</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change</source>
        <translation>Сдача</translation>
    </message>
</context>
<context>
    <name>TfDeposit</name>
    <message>
        <location filename="../booths/depositDialog.cpp" line="+15"/>
        <source>Top up deposit</source>
        <translation>Пополнение депозита</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deposit</source>
        <translation>Депозит</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Amount added to the deposit of %1:</source>
        <translation>Сумма, добавляемая к депозиту %1:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deposit taken for %1 (0: none):</source>
        <translation>Полученный депозит за %1 (0: без депозита):</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amount, %1:</source>
        <translation>Сумма, %1:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The top-up must be a positive amount of %1.</source>
        <translation>Пополнение должно быть положительной суммой в %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The deposit must be 0 or a positive amount of %1.</source>
        <translation>Депозит должен быть 0 или положительной суммой в %1.</translation>
    </message>
</context>
<context>
    <name>TfEditRate</name>
    <message>
        <location filename="../rates/editRate.cpp" line="+61"/>
        <source>Edit rate</source>
        <translation>Изменение тарифа</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>EUR</source>
        <translation>EUR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local</source>
        <translation>Местная</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Route name:</source>
        <translation>Название маршрута:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Route:</source>
        <translation>Маршрут:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Purchasing price:</source>
        <translation>Закупочная цена:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Selling price:</source>
        <translation>&amp;Цена продажи:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Margin:</source>
        <translation>&amp;Наценка:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Connection fee:</source>
        <translation>&amp;Плата за соединение:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, local currency</source>
        <translation>%1, местная валюта</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>M&amp;argin in percent:</source>
        <translation>Нац&amp;енка в процентах:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Au&amp;to save</source>
        <translation>&amp;Автосохранение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sa&amp;ve</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Revert</source>
        <translation>&amp;Отменить изменения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Previous rate</source>
        <translation>Предыдущий тариф</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next rate</source>
        <translation>Следующий тариф</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>Margin (%): type a percentage from -100 to 1000.</source>
        <translation>Наценка (%): введите процент от -100 до 1000.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Save changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The rate changed was deleted meanwhile; the change is not saved.</source>
        <translation>Изменённый тариф тем временем удалён; изменение не сохранено.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The change of the rate was not saved: the database refused it. What you typed is kept; check that the database server is running, then save again.</source>
        <translation>Изменение тарифа не сохранено: база данных отказала. Введённое сохраняется; проверьте, что сервер базы данных работает, затем сохраните снова.</translation>
    </message>
</context>
<context>
    <name>TfEditRates</name>
    <message>
        <location filename="../rates/editRates.cpp" line="+45"/>
        <source>Change all rates</source>
        <translation>Изменение всех тарифов</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Currency:</source>
        <translation>Валюта:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EUR</source>
        <translation>EUR</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Selling price</source>
        <translation>&amp;Цена продажи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Margin</source>
        <translation>&amp;Наценка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M&amp;argin (%)</source>
        <translation>Нац&amp;енка (%)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Connection fee</source>
        <translation>&amp;Плата за соединение</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Set a selling price of %1 %2 on %3 of %4?</source>
        <translation>Установить цену продажи %1 %2 для тарифов группы %4 (%3)?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set a margin of %1 %2 on %3 of %4?</source>
        <translation>Установить наценку %1 %2 для тарифов группы %4 (%3)?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set a margin of %1 % on %2 of %3?</source>
        <translation>Установить наценку %1 % для тарифов группы %3 (%2)?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection fee becomes %1 %2.</source>
        <translation>Плата за соединение станет %1 %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Undo last change of rates&quot; brings the rates back as they are now.</source>
        <translation>«Отменить последнее изменение тарифов» вернёт тарифы к их нынешнему виду.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Margin (%): type a percentage from -100 to 1000.</source>
        <translation>Наценка (%): введите процент от -100 до 1000.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Changing all rates of %1…</source>
        <translation>Изменение всех тарифов %1…</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The rates were not changed: the database refused it. Every rate stays as it was.</source>
        <translation>Тарифы не изменены: база данных отказала. Все тарифы остались прежними.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Every rate of the group is changed.</source>
        <translation>Все тарифы группы изменены.</translation>
    </message>
</context>
<context>
    <name>TfExtraItems</name>
    <message>
        <location filename="../options/extraItems.cpp" line="+71"/>
        <location line="+4"/>
        <source>Extra items</source>
        <translation>Дополнительные товары</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>VAT, %</source>
        <translation>НДС, %</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Row %1, Name: type a name of 1 to %2 characters.</source>
        <translation>Строка %1, Название: введите название длиной от 1 до %2 символов.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Row %1, Price: type an amount from 0 to %2.</source>
        <translation>Строка %1, Цена: введите сумму от 0 до %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Row %1, VAT: type a percentage from 0 to 100.</source>
        <translation>Строка %1, НДС: введите процент от 0 до 100.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The extra items were not saved, and the list stays as it was. Check that the database server is running, then press OK again.</source>
        <translation>Дополнительные позиции не сохранены, список остался прежним. Проверьте, что сервер базы данных работает, затем снова нажмите OK.</translation>
    </message>
</context>
<context>
    <name>TfHelpContents</name>
    <message>
        <location filename="../app/helpContents.cpp" line="+38"/>
        <source>Dialnook user guide</source>
        <translation>Руководство по Dialnook</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>User guide</source>
        <translation>Руководство</translation>
    </message>
</context>
<context>
    <name>TfIndicator</name>
    <message>
        <location filename="../app/indicator.cpp" line="+15"/>
        <source>Connecting...</source>
        <translation>Соединение...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Connected</source>
        <translation>Соединено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transferring...</source>
        <translation>Передача...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parsing...</source>
        <translation>Обработка...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+42"/>
        <source>Wait...</source>
        <translation>Подождите...</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Executing RPC. Please wait.</source>
        <translation>Выполняется запрос к сервису. Подождите.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>onDisconnected error %1: %2</source>
        <translation>Ошибка разрыва соединения %1: %2</translation>
    </message>
</context>
<context>
    <name>TfJournal</name>
    <message>
        <location filename="../reports/journalWindow.cpp" line="+62"/>
        <location line="+4"/>
        <location line="+197"/>
        <source>Journal</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Обновить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as P&amp;DF</source>
        <translation>Сохранить как P&amp;DF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export to Excel</source>
        <translation>&amp;Экспорт в Excel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Operator:</source>
        <translation>Оператор:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kind:</source>
        <translation>Вид:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All kinds</source>
        <translation>Все виды</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>When</source>
        <translation>Когда</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What</source>
        <translation>Что</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Before</source>
        <translation>До</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After</source>
        <translation>После</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Journal entries</source>
        <translation>Записи журнала</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>All operators</source>
        <translation>Все операторы</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The journal could not be read from the database. Check that the database server is running, then open the window again.</source>
        <translation>Не удалось прочитать журнал из базы данных. Проверьте, что сервер базы данных работает, и откройте окно снова.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>This was not written into the journal: %1. Check that the database server is running; an administrator can verify the journal.</source>
        <translation>Это не было записано в журнал: %1. Проверьте, что сервер базы данных работает; администратор может проверить журнал.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The journal could not be read, so it was not verified.</source>
        <translation>Не удалось прочитать журнал, поэтому он не проверен.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The journal holds: it has no entries yet.</source>
        <translation>Журнал цел: записей в нём пока нет.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The journal holds: entries 1 to %1 are as they were written.</source>
        <translation>Журнал цел: записи с 1 по %1 такие, какими были записаны.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The journal does not hold: entry %1 was changed after it was written. The entries before it are as they were written.</source>
        <translation>Журнал нарушен: запись %1 изменена после того, как была записана. Записи до неё такие, какими были записаны.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The journal does not hold: entry %1 was removed. The entries before it are as they were written.</source>
        <translation>Журнал нарушен: запись %1 удалена. Записи до неё такие, какими были записаны.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The journal does not hold: its last entries, from entry %1 on, were removed.</source>
        <translation>Журнал нарушен: последние записи, начиная с записи %1, удалены.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Period: %1 to %2</source>
        <translation>Период: с %1 по %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operator: %1; kind: %2</source>
        <translation>Оператор: %1; вид: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save as PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+8"/>
        <source>The journal is saved in %1.</source>
        <translation>Журнал сохранён в %1.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Excel 2007 workbook (*.xlsx)</source>
        <translation>Книга Excel 2007 (*.xlsx)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export to Excel</source>
        <translation>Экспорт в Excel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Excel files (*.xls)</source>
        <translation>Файлы Excel (*.xls)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exporting to %1…</source>
        <translation>Экспорт в %1…</translation>
    </message>
</context>
<context>
    <name>TfLogin</name>
    <message>
        <location filename="../app/login.cpp" line="+29"/>
        <source>Authorization required</source>
        <translation>Требуется авторизация</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Username:</source>
        <translation>&amp;Имя пользователя:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Password:</source>
        <translation>П&amp;ароль:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Log in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TfMain</name>
    <message>
        <location filename="../app/dialnook.cpp" line="+38"/>
        <source>Only one instance of Dialnook is allowed to run.</source>
        <translation>Разрешено запускать только одну копию Dialnook.</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="+138"/>
        <source>&amp;Booths</source>
        <translation>&amp;Кабины</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rates</source>
        <translation>&amp;Тарифы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Op&amp;erators</source>
        <translation>&amp;Операторы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;alls</source>
        <translation>&amp;Звонки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Reports</source>
        <translation>&amp;Отчёты</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back &amp;up database…</source>
        <translation>&amp;Резервная копия базы…</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>&amp;Dialnook</source>
        <translation>&amp;Dialnook</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Administrator</source>
        <translation>&amp;Администратор</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>H&amp;istory</source>
        <translation>&amp;История</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>&amp;Payments</source>
        <translation>&amp;Платежи</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>&amp;Journal</source>
        <translation>&amp;Журнал</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Verify journal</source>
        <translation>Про&amp;верить журнал</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+247"/>
        <source>Sign &amp;out</source>
        <translation>&amp;Выйти</translation>
    </message>
    <message>
        <location line="-246"/>
        <source>Close &amp;shift...</source>
        <translation>Закрыть с&amp;мену...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Connect to the service</source>
        <translation>&amp;Подключиться к сервису</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>&amp;Window</source>
        <translation>&amp;Окно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cascade</source>
        <translation>&amp;Каскадом</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tile</source>
        <translation>&amp;Мозаикой</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ta&amp;bbed view</source>
        <translation>&amp;Вкладками</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Administrator/Operator</source>
        <translation>Администратор/Оператор</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Version: %1</source>
        <translation>Версия: %1</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The shop&apos;s database could not be opened, so Dialnook closes. Check that the database file or the database server can be reached and that the database user and password in the settings file are right, then start Dialnook again.</source>
        <translation>Не удалось открыть базу данных салона, поэтому Dialnook закрывается. Проверьте, что файл или сервер базы данных доступен и что пользователь и пароль базы данных в файле настроек указаны верно, затем запустите Dialnook снова.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>RPC URL is empty!</source>
        <translation>Адрес сервиса (RPC URL) не задан!</translation>
    </message>
    <message>
        <location filename="../app/signIn.cpp" line="+32"/>
        <source>The list of operators could not be read from the database, so nobody can sign in and Dialnook closes. Check that the database server is running, then start Dialnook again.</source>
        <translation>Не удалось прочитать список операторов из базы данных, поэтому никто не может войти и Dialnook закрывается. Проверьте, что сервер базы данных работает, затем запустите Dialnook снова.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The user name or password is wrong. Type them again.</source>
        <translation>Неверное имя пользователя или пароль. Введите их снова.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The operator %1 is inactive and cannot sign in. An administrator can make the operator active again.</source>
        <translation>Оператор %1 неактивен и не может войти. Администратор может снова сделать его активным.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Administrator: </source>
        <translation>Администратор: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Operator: </source>
        <translation>Оператор: </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Check your WEB account username and password in the Options dialog</source>
        <translation>Проверьте имя пользователя и пароль WEB-аккаунта в окне «Настройки»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Then choose Dialnook &gt; Connect to the service: Booths, Calls, Operators and Rates come back once the service answers. Reports, Payments and backups work meanwhile.</source>
        <translation>Затем выберите Dialnook &gt; Подключиться к сервису: Кабины, Звонки, Операторы и Тарифы вернутся, как только сервис ответит. Отчёты, платежи и резервные копии работают и до этого.</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="+47"/>
        <source>Sign &amp;in</source>
        <translation>&amp;Войти</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The count is stored, but the shift report could not be read: %1</source>
        <translation>Пересчёт сохранён, но отчёт смены не удалось прочитать: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Nobody is signed in</source>
        <translation>Никто не вошёл</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>A rates group gets its rates in Dialnook &gt; Administrator &gt; Rates: make the group there, fetch its rates from the service, then choose it as Working rates in Options.</source>
        <translation>Группа тарифов получает тарифы в Dialnook &gt; Администратор &gt; Тарифы: создайте там группу, загрузите её тарифы с сервиса, затем выберите её как «Рабочие тарифы» в Настройках.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Stay on &amp;Top</source>
        <translation>&amp;Оставаться сверху</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Select working rates in the Options dialog</source>
        <translation>Выберите рабочие тарифы в окне «Настройки»</translation>
    </message>
    <message>
        <location line="-412"/>
        <source>&amp;Provider&apos;s calls</source>
        <translation>Звонки &amp;провайдера</translation>
    </message>
</context>
<context>
    <name>TfOperatorAddEdit</name>
    <message>
        <location filename="../operators/operatorAddEdit.cpp" line="+52"/>
        <source> &amp;Administrator</source>
        <translation> Администра&amp;тор</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> A&amp;ctive (can sign in)</source>
        <translation> А&amp;ктивен (может входить)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Username:</source>
        <translation>&amp;Имя пользователя:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Password:</source>
        <translation>П&amp;ароль:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pass&amp;word again:</source>
        <translation>Пароль &amp;ещё раз:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;First name:</source>
        <translation>И&amp;мя:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Last name:</source>
        <translation>&amp;Фамилия:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>New operator</source>
        <translation>Новый оператор</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit operator</source>
        <translation>Изменение оператора</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete operator?</source>
        <translation>Удалить оператора?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leave blank if you want to keep the password unchanged</source>
        <translation>Оставьте пустым, чтобы не менять пароль</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>User name: type the name the operator signs in with.</source>
        <translation>Имя пользователя: введите имя, под которым оператор входит в программу.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another operator already has the user name %1.</source>
        <translation>Имя пользователя %1 уже занято другим оператором.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Password: type the operator&apos;s password.</source>
        <translation>Пароль: введите пароль оператора.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Password again: type the same password as above.</source>
        <translation>Пароль ещё раз: введите тот же пароль, что и выше.</translation>
    </message>
</context>
<context>
    <name>TfOperators</name>
    <message>
        <location filename="../operators/operators.cpp" line="+32"/>
        <location line="+68"/>
        <location line="+6"/>
        <source>Operators</source>
        <translation>Операторы</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>&amp;Add operator</source>
        <translation>&amp;Добавить оператора</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete operator</source>
        <translation>&amp;Удалить оператора</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit operator</source>
        <translation>&amp;Изменить оператора</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active</source>
        <translation>Активен</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The list of operators could not be read from the database. Check that the database server is running, then open the window again.</source>
        <translation>Не удалось прочитать список операторов из базы данных. Проверьте, что сервер базы данных работает, затем откройте окно снова.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The operator was not deleted: the database refused it.</source>
        <translation>Оператор не удалён: база данных отказала.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 has served customers, so the operator cannot be deleted. Make %1 inactive instead? An inactive operator cannot sign in; the history stays.</source>
        <translation>%1 обслуживал клиентов, поэтому оператора нельзя удалить. Сделать %1 неактивным? Неактивный оператор не может входить; история сохраняется.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This operator has sessions and cannot be deleted.</source>
        <translation>У этого оператора есть сеансы, его нельзя удалить.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The operator was not saved: the database refused it.</source>
        <translation>Оператор не сохранён: база данных отказала.</translation>
    </message>
</context>
<context>
    <name>TfOptions</name>
    <message>
        <location filename="../options/options.cpp" line="+118"/>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Options pages</source>
        <translation>Страницы настроек</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Billing</source>
        <translation>Тарификация</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Currency</source>
        <translation>Валюта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Counter</source>
        <translation>Касса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invoice</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+21"/>
        <source> Billing parameters </source>
        <translation> Параметры тарификации </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Billing step after the first</source>
        <translation>Шаг тарификации после первого</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Grace time:</source>
        <translation>&amp;Льготное время:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <location line="+64"/>
        <source>seconds</source>
        <translation>секунд</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>&amp;Billing step:</source>
        <translation>&amp;Шаг тарификации:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> WEB account </source>
        <translation> WEB-аккаунт </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User&amp;name:</source>
        <translation>&amp;Имя пользователя:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Password:</source>
        <translation>П&amp;ароль:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> Currency </source>
        <translation> Валюта </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Currencies</source>
        <translation>Валюты</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 EUR =</source>
        <translation>1 EUR =</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exchange rate: local units for 1 EUR</source>
        <translation>Курс: местных единиц за 1 EUR</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Update now</source>
        <translation>&amp;Обновить сейчас</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Currency:</source>
        <translation>&amp;Валюта:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> Misc </source>
        <translation> Прочее </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rates group name</source>
        <translation>Название группы тарифов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Allow calls on free booths after closing the Booths window</source>
        <translation>&amp;Разрешить звонки со свободных кабин после закрытия окна «Кабины»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Con&amp;firm booth actions</source>
        <translation>Подтвер&amp;ждать действия с кабинами</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+23"/>
        <source>EUR</source>
        <translation>EUR</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+23"/>
        <source>Local</source>
        <translation>Местная</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>&amp;Refresh period:</source>
        <translation>&amp;Период обновления:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wor&amp;king rates:</source>
        <translation>Рабочие &amp;тарифы:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show credit in:</source>
        <translation>Кредит в:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Language:</source>
        <translation>&amp;Язык:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Invoice </source>
        <translation> Счёт </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Currency &amp;sign:</source>
        <translation>&amp;Знак валюты:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Euro in&amp;voice template:</source>
        <translation>Ша&amp;блон для евро:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the euro template</source>
        <translation>Выбрать шаблон для евро</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local invoice te&amp;mplate:</source>
        <translation>Шаблон для местной вал&amp;юты:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the local currency template</source>
        <translation>Выбрать шаблон для местной валюты</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Invoice currency:</source>
        <translation>Валюта счёта:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&amp;ompany name:</source>
        <translation>&amp;Название фирмы:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compan&amp;y address:</source>
        <translation>Адр&amp;ес фирмы:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Disclaimer:</source>
        <translation>При&amp;мечание:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The list of rates groups could not be read from the database. Check that the database server is running, then open the window again.</source>
        <translation>Не удалось прочитать список групп тарифов из базы данных. Проверьте, что сервер базы данных работает, затем откройте окно снова.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The list of currencies could not be read from the database. Check that the database server is running, then open the window again.</source>
        <translation>Не удалось прочитать список валют из базы данных. Проверьте, что сервер базы данных работает, затем откройте окно снова.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Unable to find default Euro currency!</source>
        <translation>Не найдена валюта по умолчанию — евро!</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The prices of the extra items were converted from %1 to %2 at the new rate: check them in Extra items.</source>
        <translation>Цены дополнительных товаров пересчитаны из %1 в %2 по новому курсу: проверьте их в «Дополнительных товарах».</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The counter&apos;s currency cannot change from %1 to %2 while deposits are held for sessions not paid yet:<byte value="xd"/>
%3<byte value="xd"/>
Take their payments first (Calls, Take payment), then change the currency.</source>
        <translation>Валюту кассы нельзя сменить с %1 на %2, пока есть депозиты по неоплаченным сеансам:<byte value="xd"/>
%3<byte value="xd"/>
Сначала примите их оплату (Звонки, Принять оплату), затем смените валюту.</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+200"/>
        <source>The refresh period cannot be less than 15 seconds.</source>
        <translation>Период обновления не может быть меньше 15 секунд.</translation>
    </message>
    <message>
        <location line="-178"/>
        <source>The options were not saved: the settings file cannot be written. Check that the shop&apos;s folder can be written, then press OK again.</source>
        <translation>Параметры не сохранены: файл настроек не удаётся записать. Проверьте, что в папку салона можно записывать, затем снова нажмите OK.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the rates cannot be recalculated here</source>
        <translation>тарифы нельзя пересчитать здесь</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The rates could not be recalculated for the new exchange rate. The exchange rate, the currency and the prices stay as they were; check that the database server is running, then press OK again.</source>
        <translation>Не удалось пересчитать тарифы по новому курсу. Курс, валюта и цены остались прежними; проверьте, что сервер базы данных работает, затем снова нажмите OK.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The currency and exchange rate were not saved. Check that the database server is running, then press OK again.</source>
        <translation>Валюта и курс не сохранены. Проверьте, что сервер базы данных работает, затем снова нажмите OK.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The telephony service did not send the exchange rate of %1; the rate typed stays. Check the connection to the service, then press Update now again.</source>
        <translation>Телефонный сервис не прислал курс %1; введённый курс остаётся. Проверьте связь с сервисом, затем снова нажмите «Обновить сейчас».</translation>
    </message>
    <message>
        <location filename="../options/optionsEntry.cpp" line="+33"/>
        <source>Grace time must be a whole number of seconds.</source>
        <translation>Льготное время должно быть целым числом секунд.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>Billing step must be a whole number of seconds, at least 1.</source>
        <translation>Шаг тарификации должен быть целым числом секунд, не меньше 1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exchange rate must be a positive number of local units per euro.</source>
        <translation>Курс должен быть положительным числом местных единиц за евро.</translation>
    </message>
</context>
<context>
    <name>TfOtherShops</name>
    <message>
        <location filename="../reports/otherShopsDialog.cpp" line="+28"/>
        <location line="+8"/>
        <source>Other shops</source>
        <translation>Другие магазины</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The shops summed beside this one, each read from its database by its dbname (server:/path/shop.fdb, or a restored backup&apos;s file); nothing is written to them. A shop without a user of its own is read with this shop&apos;s database user and password.</source>
        <translation>Магазины, суммируемые рядом с этим, каждый читается из своей базы данных по её имени (сервер:/путь/shop.fdb или файл восстановленной резервной копии); в них ничего не записывается. Магазин без собственного пользователя читается под пользователем и паролем базы данных этого магазина.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Shop</source>
        <translation>Магазин</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dbname</source>
        <translation>База данных</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Database user</source>
        <translation>Пользователь базы</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The kept password could not be opened with this shop&apos;s key file: type it again.</source>
        <translation>Сохранённый пароль не удалось открыть ключевым файлом этого магазина: введите его снова.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Row %1: give the shop a name and the dbname of its database.</source>
        <translation>Строка %1: укажите название магазина и имя его базы данных.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Row %1: another shop is called %2; give each a name of its own.</source>
        <translation>Строка %1: другой магазин уже называется %2; дайте каждому своё название.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Row %1: give the database user the password is for, or clear the password to read the shop with this shop&apos;s own.</source>
        <translation>Строка %1: укажите пользователя базы данных, к которому относится пароль, или очистите пароль, чтобы читать магазин под пользователем этого магазина.</translation>
    </message>
</context>
<context>
    <name>TfPaymentCorrection</name>
    <message>
        <location filename="../history/PaymentCorrection.cpp" line="+32"/>
        <source>Counter sale</source>
        <translation>Продажа на кассе</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Void payment: %1</source>
        <translation>Аннулирование платежа: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Refund payment: %1</source>
        <translation>Возврат по платежу: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The void gives the customer back all that is left of the sale.</source>
        <translation>Аннулирование возвращает клиенту всё, что осталось от продажи.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The void gives the customer back all that is left of the payment, and the session is to be paid again.</source>
        <translation>Аннулирование возвращает клиенту всё, что осталось от платежа, и сеанс нужно оплатить снова.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The refund gives the customer back part of the payment; the session stays paid.</source>
        <translation>Возврат отдаёт клиенту часть платежа; сеанс остаётся оплаченным.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Payment:</source>
        <translation>Платёж:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To give back:</source>
        <translation>Вернуть:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left to refund:</source>
        <translation>Осталось для возврата:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Amount to refund</source>
        <translation>Сумма возврата</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Amount to refund, %1:</source>
        <translation>&amp;Сумма возврата, %1:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reason</source>
        <translation>Причина</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reason:</source>
        <translation>&amp;Причина:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Administrator&apos;s password</source>
        <translation>Пароль администратора</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Authorised by &amp;administrator:</source>
        <translation>Разрешил &amp;администратор:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Administrator&apos;s &amp;password:</source>
        <translation>Па&amp;роль администратора:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1, taken by %2 at %3</source>
        <translation>%1, принял %2 в %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (%2 given back already)</source>
        <translation>%1 (уже возвращено %2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No administrator can sign in: nobody can authorise it. Nothing was given back.</source>
        <translation>Нет администратора, который может войти: разрешить это некому. Ничего не возвращено.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The password of %1 is wrong. Nothing was given back.</source>
        <translation>Пароль %1 неверен. Ничего не возвращено.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Nobody is signed in: money is given back by an operator signed in.</source>
        <translation>Никто не вошёл: деньги возвращает вошедший оператор.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Amount to refund: type an amount above 0, at most the %1 left of the payment.</source>
        <translation>Сумма возврата: введите сумму больше 0, не больше оставшихся от платежа %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reason: say why the money is given back.</source>
        <translation>Причина: укажите, почему возвращаются деньги.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Nothing was given back: %1<byte value="xd"/>
The payment stays as it was.</source>
        <translation>Ничего не возвращено: %1<byte value="xd"/>
Платёж остаётся прежним.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Amount to refund: only %1 is left of the payment now. Nothing was given back.</source>
        <translation>Сумма возврата: от платежа теперь осталось только %1. Ничего не возвращено.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is no active administrator any more. Nothing was given back.</source>
        <translation>%1 больше не активный администратор. Ничего не возвращено.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This payment was voided at another counter meanwhile. Nothing was given back here.</source>
        <translation>Тем временем платёж аннулирован на другой кассе. Здесь ничего не возвращено.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This payment was voided or refunded at another counter this moment. Nothing was given back here.</source>
        <translation>Платёж только что аннулирован или возвращён на другой кассе. Здесь ничего не возвращено.</translation>
    </message>
</context>
<context>
    <name>TfPayments</name>
    <message>
        <location filename="../history/Payments.cpp" line="+52"/>
        <location line="+28"/>
        <location line="+45"/>
        <source>Payments</source>
        <translation>Платежи</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Обновить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Void...</source>
        <translation>&amp;Аннулировать...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;fund...</source>
        <translation>&amp;Вернуть...</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Paid at</source>
        <translation>Время оплаты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Booth</source>
        <translation>Кабина</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taken by</source>
        <translation>Принял</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Currency</source>
        <translation>Валюта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calls</source>
        <translation>Звонки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extras</source>
        <translation>Доп. товары</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discount</source>
        <translation>Скидка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rounding</source>
        <translation>Округление</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Due</source>
        <translation>К оплате</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deposit</source>
        <translation>Депозит</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paid</source>
        <translation>Оплачено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change</source>
        <translation>Сдача</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deposit back</source>
        <translation>Возврат депозита</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voided</source>
        <translation>Аннулировано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refunded</source>
        <translation>Возвращено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reason</source>
        <translation>Причина</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Counter sale</source>
        <translation>Продажа на кассе</translation>
    </message>
</context>
<context>
    <name>TfPriceCheck</name>
    <message>
        <location filename="../booths/priceCheck.cpp" line="+17"/>
        <source>Price of a call</source>
        <translation>Цена звонка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>for example +44 20 7946 0000</source>
        <translation>например +44 20 7946 0000</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Number:</source>
        <translation>&amp;Номер:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination:</source>
        <translation>Направление:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Route:</source>
        <translation>Маршрут:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Price per minute:</source>
        <translation>Цена за минуту:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection fee:</source>
        <translation>Плата за соединение:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Type the number with its country code.</source>
        <translation>Введите номер с кодом страны.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not known</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No rate of the working rates for this number</source>
        <translation>В рабочих тарифах нет тарифа для этого номера</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, VAT included</source>
        <translation>, с НДС</translation>
    </message>
</context>
<context>
    <name>TfPrintPreview</name>
    <message>
        <location filename="../history/PrintPreview.cpp" line="+139"/>
        <source>Template &quot;%1&quot;: %2</source>
        <translation>Шаблон «%1»: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invoice %1</source>
        <translation>Счёт %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Invoice</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>COPY</source>
        <translation>КОПИЯ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Counter sale</source>
        <translation>Продажа на кассе</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Calls: %1</source>
        <translation>Звонки: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Discount: %1</source>
        <translation>Скидка: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rounding: %1</source>
        <translation>Округление: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total due: %1</source>
        <translation>Всего к оплате: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deposit: %1</source>
        <translation>Депозит: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paid: %1</source>
        <translation>Оплачено: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change: %1</source>
        <translation>Сдача: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Не удалось прочитать «%1»: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The invoice would take %1 pages, more than the %2 that can be printed.</source>
        <translation>Счёт занял бы %1 стр., больше, чем можно напечатать (%2).</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+15"/>
        <location line="+6"/>
        <location line="+6"/>
        <location line="+6"/>
        <source>Print preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <location line="-33"/>
        <source> - Creating pages...</source>
        <translation> - Создание страниц...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source> - Preparing to print...</source>
        <translation> - Подготовка к печати...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 - Printing page %2 of %3 (%%4 done)...</source>
        <translation>%1 - Печать страницы %2 из %3 (%%4 готово)...</translation>
    </message>
</context>
<context>
    <name>TfProviderMapping</name>
    <message>
        <location filename="../reconcile/ProviderMappingDialog.cpp" line="+44"/>
        <source>Provider&apos;s file</source>
        <translation>Файл провайдера</translation>
    </message>
    <message>
        <location line="+21"/>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file&apos;s first lines</source>
        <translation>Первые строки файла</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Field &amp;separator:</source>
        <translation>&amp;Разделитель полей:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Decimal mark:</source>
        <translation>&amp;Десятичный знак:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date &amp;format:</source>
        <translation>&amp;Формат даты:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Time zone:</source>
        <translation>&amp;Часовой пояс:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Heading lines:</source>
        <translation>Строк &amp;заголовка:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Column of the &amp;booth or account:</source>
        <translation>Столбец &amp;кабины или счёта:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Column of the called &amp;number:</source>
        <translation>Столбец набранного &amp;номера:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Column of the &amp;connect time:</source>
        <translation>Столбец времени &amp;соединения:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Column of the &amp;length:</source>
        <translation>Столбец &amp;длительности:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Column of the c&amp;ost (EUR):</source>
        <translation>Столбец с&amp;тоимости (EUR):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clocks may &amp;differ by:</source>
        <translation>Часы могут &amp;расходиться на:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file begins:</source>
        <translation>Начало файла:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Field separator: one character, or Tab.</source>
        <translation>Разделитель полей: один символ или Tab.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decimal mark: a point or a comma.</source>
        <translation>Десятичный знак: точка или запятая.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decimal mark: the fields are separated by it; choose the other one.</source>
        <translation>Десятичный знак: им разделены поля; выберите другой.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date format: name the year, month, day, hour and minute as yyyy, MM, dd, HH and mm, in the order the file writes them (seconds as ss).</source>
        <translation>Формат даты: укажите год, месяц, день, час и минуты как yyyy, MM, dd, HH и mm в том порядке, в каком их пишет файл (секунды как ss).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Time zone: Local, UTC, UTC+02:00 or a name such as Europe/Berlin.</source>
        <translation>Часовой пояс: Local, UTC, UTC+02:00 или имя вроде Europe/Berlin.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Columns: each value is in a column of its own.</source>
        <translation>Столбцы: каждое значение в своём столбце.</translation>
    </message>
</context>
<context>
    <name>TfRates</name>
    <message>
        <location filename="../rates/rates.cpp" line="+60"/>
        <location line="+101"/>
        <location line="+90"/>
        <source>Rates</source>
        <translation>Тарифы</translation>
    </message>
    <message>
        <location line="-112"/>
        <source>&amp;Add group</source>
        <translation>&amp;Добавить группу</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete group</source>
        <translation>&amp;Удалить группу</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit group</source>
        <translation>&amp;Изменить группу</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Fetch rates</source>
        <translation>&amp;Загрузить тарифы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change &amp;all rates</source>
        <translation>Изменить &amp;все тарифы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change &amp;single rate</source>
        <translation>Изменить о&amp;дин тариф</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Recalculate rates</source>
        <translation>&amp;Пересчитать тарифы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo last change of rates</source>
        <translation>О&amp;тменить последнее изменение тарифов</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Rates group name</source>
        <translation>Название группы тарифов</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rates group:</source>
        <translation>Группа тарифов:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show prices in:</source>
        <translation>Цены в:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EUR</source>
        <translation>EUR</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>VAT:</source>
        <translation>НДС:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Search route or name</source>
        <translation>Поиск по маршруту или названию</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Route name</source>
        <translation>Название маршрута</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total: #####</source>
        <translation>Всего: #####</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Route</source>
        <translation>Маршрут</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purchasing price</source>
        <translation>Закупочная цена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selling price</source>
        <translation>Цена продажи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Margin</source>
        <translation>Наценка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Margin, %</source>
        <translation>Наценка, %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection fee</source>
        <translation>Плата за соединение</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The list of rates groups could not be read from the database. Check that the database server is running, then open the window again.</source>
        <translation>Не удалось прочитать список групп тарифов из базы данных. Проверьте, что сервер базы данных работает, затем откройте окно снова.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The rates could not be read from the database. Check that the database server is running, then open the window again.</source>
        <translation>Не удалось прочитать тарифы из базы данных. Проверьте, что сервер базы данных работает, затем откройте окно снова.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>1 EUR = </source>
        <translation>1 EUR = </translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Delete the group %1 with its %2?</source>
        <translation>Удалить группу %1 и её тарифы (%2)?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Deleting the group %1…</source>
        <translation>Удаление группы %1…</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The group was not deleted: the database refused it.</source>
        <translation>Группа не удалена: база данных отказала.</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <location filename="../rates/ratesReplacement.cpp" line="-1"/>
        <source>%Ln route(s)</source>
        <translation>
            <numerusform>%Ln маршрут</numerusform>
            <numerusform>%Ln маршрута</numerusform>
            <numerusform>%Ln маршрутов</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Replace the %1 of %2 with the service&apos;s current rates?

Keep margins: each route keeps its margin percent; routes new to the group take its most common one.
At cost: every route sells at its purchasing price, without margin or connection fee.

&quot;Undo last change of rates&quot; brings the rates back as they are now.</source>
        <translation>Заменить тарифы группы %2 (%1) текущими тарифами сервиса?

Сохранить наценки: каждый маршрут сохраняет свой процент наценки; новые для группы маршруты получают самый частый в ней.
По себестоимости: каждый маршрут продаётся по закупочной цене, без наценки и платы за соединение.

«Отменить последнее изменение тарифов» вернёт тарифы к их нынешнему виду.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep margins</source>
        <translation>Сохранить наценки</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>At cost</source>
        <translation>По себестоимости</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All current rates will be deleted! Are you sure?</source>
        <translation>Все текущие тарифы будут удалены! Вы уверены?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The telephony service did not send its rates. The group keeps its rates; try again later.</source>
        <translation>Телефонный сервис не прислал тарифы. Группа сохраняет свои тарифы; повторите попытку позже.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Storing %1 of %2…</source>
        <translation>Сохранение тарифов группы %2 (%1)…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The fetched rates were not stored: the database refused them. The group keeps its rates.</source>
        <translation>Загруженные тарифы не сохранены: база данных их отклонила. Группа сохраняет свои тарифы.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The rates are stored, but looking them up may be slow until the next fetch.</source>
        <translation>Тарифы сохранены, но поиск по ним может быть медленным до следующей загрузки.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 are stored with the service&apos;s purchasing prices.</source>
        <translation>%1 из %2 сохранены с закупочными ценами сервиса.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Recalculate the prices of %1 in every group for %2?

&quot;Undo last change of rates&quot; brings each group back as it is now.</source>
        <translation>Пересчитать цены (%1) во всех группах по курсу %2?

«Отменить последнее изменение тарифов» вернёт каждую группу к её нынешнему виду.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The rates were not recalculated: the database refused it. Every rate stays as it was.</source>
        <translation>Тарифы не пересчитаны: база данных отказала. Все тарифы остались прежними.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the fetch of rates</source>
        <translation>загрузку тарифов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the change of all rates</source>
        <translation>изменение всех тарифов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the recalculation of rates</source>
        <translation>пересчёт тарифов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the deletion of the group</source>
        <translation>удаление группы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo %1 of %2 made %3? The group gets back the %4 it had before.</source>
        <translation>Отменить %1 группы %2 (%3)? Группа получит обратно прежние тарифы (%4).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Bringing back the rates of %1…</source>
        <translation>Возврат тарифов группы %1…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The change was not undone: the database refused it. The rates stay as they are.</source>
        <translation>Изменение не отменено: база данных отказала. Тарифы остаются как есть.</translation>
    </message>
</context>
<context>
    <name>TfRatesGroupAddEdit</name>
    <message>
        <location filename="../rates/ratesGroupAddEdit.cpp" line="+24"/>
        <source>Rates group</source>
        <translation>Группа тарифов</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Rates group &amp;name:</source>
        <translation>&amp;Название группы тарифов:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>VAT:</source>
        <translation>НДС:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>New rates group</source>
        <translation>Новая группа тарифов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit rates group</source>
        <translation>Изменение группы тарифов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete rates group?</source>
        <translation>Удалить группу тарифов?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>VAT: type a percentage from 0 to 100.</source>
        <translation>НДС: введите процент от 0 до 100.</translation>
    </message>
</context>
<context>
    <name>TfRecalculateRates</name>
    <message>
        <location filename="../rates/RecalculateRates.cpp" line="+27"/>
        <source>Recalculation needed!</source>
        <translation>Требуется пересчёт!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The exchange rate has changed, so the rates need to be recalculated.</source>
        <translation>Курс изменился, поэтому тарифы нужно пересчитать.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep prices in Euro unchanged</source>
        <translation>Не менять цены в евро</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep prices in local currency unchanged</source>
        <translation>Не менять цены в местной валюте</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recalculate</source>
        <translation>Пересчитать</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Every rate, euro prices kept</source>
        <translation>Все тарифы, цены в евро сохранены</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every rate, local prices kept</source>
        <translation>Все тарифы, местные цены сохранены</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Every rate&apos;s prices now follow the new exchange rate.</source>
        <translation>Цены всех тарифов теперь следуют новому курсу.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Recalculating every rate…</source>
        <translation>Пересчёт всех тарифов…</translation>
    </message>
</context>
<context>
    <name>TfReconcile</name>
    <message>
        <location filename="../reconcile/ProviderFile.cpp" line="+146"/>
        <source>The date format &quot;%1&quot; names no year, month, day, hour and minute (write it as yyyy-MM-dd HH:mm:ss, in the order the file has them).</source>
        <translation>Формат даты «%1» не называет год, месяц, день, час и минуты (запишите его как yyyy-MM-dd HH:mm:ss в порядке, принятом в файле).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The time zone &quot;%1&quot; is not known: write Local, UTC, UTC+02:00 or a name such as Europe/Berlin.</source>
        <translation>Часовой пояс «%1» неизвестен: напишите Local, UTC, UTC+02:00 или имя вроде Europe/Berlin.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>booth</source>
        <translation>кабина</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>called number</source>
        <translation>набранный номер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>connect time</source>
        <translation>время соединения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>length</source>
        <translation>длительность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cost</source>
        <translation>стоимость</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Line %1 has %2 columns: column %3 (%4) is missing. Check the separator.</source>
        <translation>В строке %1 столбцов: %2; столбца %3 (%4) нет. Проверьте разделитель.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Line %1, column %2 (%3): %4 does not read as %5.</source>
        <translation>Строка %1, столбец %2 (%3): %4 не читается как %5.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>a booth</source>
        <translation>кабина</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a number</source>
        <translation>номер</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>seconds or h:mm:ss</source>
        <translation>секунды или h:mm:ss</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>an amount with the decimal mark %1</source>
        <translation>сумма с десятичным знаком %1</translation>
    </message>
    <message>
        <location filename="../reconcile/ProviderImport.cpp" line="+95"/>
        <source>Reading the provider&apos;s file…</source>
        <translation>Чтение файла провайдера…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file holds no call records: check the number of heading lines.</source>
        <translation>В файле нет записей о звонках: проверьте число строк заголовка.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Reading the stored calls…</source>
        <translation>Чтение сохранённых звонков…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Matching the calls…</source>
        <translation>Сверка звонков…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keeping the reconciliation…</source>
        <translation>Сохранение сверки…</translation>
    </message>
    <message>
        <location filename="../reconcile/reconcile.cpp" line="+81"/>
        <location line="+4"/>
        <location line="+106"/>
        <source>Provider&apos;s calls</source>
        <translation>Звонки провайдера</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>&amp;Import provider&apos;s file…</source>
        <translation>&amp;Импорт файла провайдера…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as P&amp;DF</source>
        <translation>Сохранить в P&amp;DF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export to Excel</source>
        <translation>&amp;Экспорт в Excel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Imported</source>
        <translation>Импортирован</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By</source>
        <translation>Кем</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Records</source>
        <translation>Записи</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../reconcile/ReconcileQueries.cpp" line="+42"/>
        <source>Matched</source>
        <translation>Совпали</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With a difference</source>
        <translation>С расхождением</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../reconcile/ReconcileQueries.cpp" line="+4"/>
        <source>Not found here</source>
        <translation>Не найдены здесь</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not billed there</source>
        <translation>Не выставлены там</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+28"/>
        <location line="+8"/>
        <source>Provider&apos;s cost</source>
        <translation>Стоимость у провайдера</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+28"/>
        <location line="+9"/>
        <source>Purchasing price</source>
        <translation>Закупочная цена</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+28"/>
        <location line="+9"/>
        <source>Selling price</source>
        <translation>Цена продажи</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+182"/>
        <source>Calls</source>
        <translation>Звонки</translation>
    </message>
    <message>
        <location line="-182"/>
        <location line="+182"/>
        <source>Days</source>
        <translation>Дни</translation>
    </message>
    <message>
        <location line="-182"/>
        <location line="+182"/>
        <source>Booths</source>
        <translation>Кабины</translation>
    </message>
    <message>
        <location line="-182"/>
        <location line="+182"/>
        <source>Operators</source>
        <translation>Операторы</translation>
    </message>
    <message>
        <location line="-181"/>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <source>Booth</source>
        <translation>Кабина</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+17"/>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Outcome</source>
        <translation>Итог</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>Строка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Called number</source>
        <translation>Набранный номер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Provider&apos;s length, s</source>
        <translation>Длительность у провайдера, с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Our length, s</source>
        <translation>Наша длительность, с</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Falls in</source>
        <translation>Попадает в</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Our calls</source>
        <translation>Наши звонки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Billed, paid by nobody</source>
        <translation>Выставлены, не оплачены никем</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Their cost</source>
        <translation>Их стоимость</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The provider&apos;s calls could not be read from the database. Check that the database server is running, then open the window again.</source>
        <translation>Не удалось прочитать звонки провайдера из базы данных. Проверьте, что сервер базы данных работает, и откройте окно снова.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Reading the reconciliation…</source>
        <translation>Чтение сверки…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No provider&apos;s file imported yet: import one with the first button.</source>
        <translation>Файлы провайдера ещё не импортированы: импортируйте файл первой кнопкой.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 records of the provider: %2 matched, %3 with a difference, %4 not found here; %5 stored calls not billed by the provider. Amounts in EUR.</source>
        <translation>Записей провайдера: %1; совпали: %2, с расхождением: %3, не найдены здесь: %4; сохранённых звонков, не выставленных провайдером: %5. Суммы в EUR.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Import the provider&apos;s file</source>
        <translation>Импорт файла провайдера</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Call records (*.csv *.txt)</source>
        <translation>Записи о звонках (*.csv *.txt)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 could not be read: %2.</source>
        <translation>Не удалось прочитать файл %1: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Importing %1…</source>
        <translation>Импорт %1…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nothing of the file was imported. %1 Correct the mapping or the file, then import it again.</source>
        <translation>Ничего из файла не импортировано. %1 Исправьте сопоставление или файл и импортируйте его снова.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The reconciliation could not be kept, so nothing of the file was imported. Check that the database server is running, then import it again.</source>
        <translation>Сверку не удалось сохранить, поэтому ничего из файла не импортировано. Проверьте, что сервер базы данных работает, и импортируйте файл снова.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing of the file was imported. %1</source>
        <translation>Ничего из файла не импортировано. %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Provider&apos;s calls: %1, %2</source>
        <translation>Звонки провайдера: %1, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Period: %1 to %2</source>
        <translation>Период: с %1 по %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Save as PDF</source>
        <translation>Сохранить в PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+11"/>
        <source>The reconciliation is saved in %1.</source>
        <translation>Сверка сохранена в %1.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Excel 2007 workbook (*.xlsx)</source>
        <translation>Книга Excel 2007 (*.xlsx)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export to Excel</source>
        <translation>Экспорт в Excel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Excel files (*.xls)</source>
        <translation>Файлы Excel (*.xls)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exporting to %1…</source>
        <translation>Экспорт в %1…</translation>
    </message>
    <message>
        <location filename="../reconcile/ReconcileQueries.cpp" line="-3"/>
        <source>Length differs</source>
        <translation>Другая длительность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cost differs</source>
        <translation>Другая стоимость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length and cost differ</source>
        <translation>Другие длительность и стоимость</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not billed by the provider</source>
        <translation>Не выставлен провайдером</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>session %1</source>
        <translation>сеанс %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, never stopped</source>
        <translation>, не остановлен</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no rental: stop %1, next start %2</source>
        <translation>без аренды: остановка %1, следующее начало %2</translation>
    </message>
</context>
<context>
    <name>TfReports</name>
    <message>
        <location filename="../reports/ReportOutput.cpp" line="+35"/>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <location filename="../reports/reports.cpp" line="+69"/>
        <location line="+6"/>
        <source>Reports</source>
        <translation>Отчёты</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Chart</source>
        <translation>Диаграмма</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>&amp;Print</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as P&amp;DF</source>
        <translation>Сохранить в P&amp;DF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;hift report</source>
        <translation>Отчёт с&amp;мены</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re&amp;build summaries</source>
        <translation>Пере&amp;строить сводки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This week</source>
        <translation>Эта неделя</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This month</source>
        <translation>Этот месяц</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dates</source>
        <translation>Даты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Period:</source>
        <translation>П&amp;ериод:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+239"/>
        <source>Show prices in:</source>
        <translation>Цены в:</translation>
    </message>
    <message>
        <location line="-238"/>
        <source>EUR</source>
        <translation>EUR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local</source>
        <translation>Местная</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sum in:</source>
        <translation>Сумма в:</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Shops</source>
        <translation>Магазины</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The report could not be read from the database. Check that the database server is running, then open the window again.</source>
        <translation>Не удалось прочитать отчёт из базы данных. Проверьте, что сервер базы данных работает, затем откройте окно снова.</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>Amounts in the currency of each row</source>
        <translation>Суммы в валюте каждой строки</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Reading the %1 summary…</source>
        <translation>Чтение сводки «%1»…</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>%1 report</source>
        <translation>Отчёт «%1»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, operator %1</source>
        <translation>, оператор %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Period: %1 to %2</source>
        <translation>Период: с %1 по %2</translation>
    </message>
    <message>
        <location line="-183"/>
        <location line="+186"/>
        <source>Amounts in %1</source>
        <translation>Суммы в %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shops report</source>
        <translation>Отчёт по магазинам</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 report, shops side by side</source>
        <translation>Отчёт «%1», магазины рядом</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>No shift of %1 was closed with a count on %2.</source>
        <translation>Нет смены оператора %1, закрытой пересчётом %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save as PDF</source>
        <translation>Сохранить в PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The report is saved in %1.</source>
        <translation>Отчёт сохранён в %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The summaries were made again from the calls.</source>
        <translation>Сводки заново построены по звонкам.</translation>
    </message>
    <message>
        <location filename="../reports/SummaryColumns.cpp" line="+27"/>
        <source>Billed minutes</source>
        <translation>Оплачиваемые минуты</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>First start</source>
        <translation>Первый запуск</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last stop</source>
        <translation>Последняя остановка</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <source>Sessions</source>
        <translation>Сеансы</translation>
    </message>
    <message>
        <location filename="../reports/ReportChart.cpp" line="+81"/>
        <source>Calls per hour</source>
        <translation>Звонки по часам</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../reports/SummaryColumns.cpp" line="-21"/>
        <location line="+22"/>
        <location line="+5"/>
        <location line="+4"/>
        <location line="+7"/>
        <source>Calls</source>
        <translation>Звонки</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Takings, %1</source>
        <translation>Выручка, %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Takings per day and operator, %1</source>
        <translation>Выручка по дням и операторам, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Takings per day, %1</source>
        <translation>Выручка по дням, %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Takings per booth, %1</source>
        <translation>Выручка по кабинам, %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top destinations, %1</source>
        <translation>Ведущие направления, %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cash expected per shift</source>
        <translation>Ожидается в кассе по сменам</translation>
    </message>
    <message>
        <location filename="../reports/SummaryColumns.cpp" line="-37"/>
        <location line="+21"/>
        <location line="+6"/>
        <location line="+4"/>
        <source>Takings</source>
        <translation>Выручка</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>VAT</source>
        <translation>НДС</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Purchasing cost</source>
        <translation>Закупочная стоимость</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Margin</source>
        <translation>Наценка</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+20"/>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+3"/>
        <location line="+18"/>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Share, %</source>
        <translation>Доля, %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Booth</source>
        <translation>Кабина</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Price per minute</source>
        <translation>Цена за минуту</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Destination</source>
        <translation>Направление</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Currency</source>
        <translation>Валюта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payments</source>
        <translation>Платежи</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extras</source>
        <translation>Доп. товары</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rounding</source>
        <translation>Округление</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deposits held</source>
        <translation>Полученные депозиты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deposits refunded</source>
        <translation>Возвращённые депозиты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voided</source>
        <translation>Аннулировано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refunded</source>
        <translation>Возвращено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cash expected</source>
        <translation>Ожидается в кассе</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Counted</source>
        <translation>Пересчитано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Difference</source>
        <translation>Разница</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Shop</source>
        <translation>Магазин</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Shifts</source>
        <translation>Смены</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Days</source>
        <translation>Дни</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Booths</source>
        <translation>Кабины</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Destinations</source>
        <translation>Направления</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cash</source>
        <translation>Касса</translation>
    </message>
    <message>
        <location filename="../reports/AcrossShops.cpp" line="+77"/>
        <location filename="../reports/ShopTotals.cpp" line="+78"/>
        <source>not reached</source>
        <translation>недоступен</translation>
    </message>
    <message>
        <location filename="../reports/ShopTotals.cpp" line="-15"/>
        <source>its kept password could not be opened with this shop&apos;s key file; enter it again under Other shops</source>
        <translation>его сохранённый пароль не удалось открыть ключевым файлом этого магазина; введите его снова в «Другие магазины»</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Amounts in %1, as each shop took them.</source>
        <translation>Суммы в %1, как их получил каждый магазин.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amounts in %1; those of %2 converted from EUR at %3 %1 per EUR, the rate of %4&apos;s settings.</source>
        <translation>Суммы в %1; суммы %2 пересчитаны из EUR по курсу %3 %1 за EUR из настроек магазина %4.</translation>
    </message>
</context>
<context>
    <name>TfShiftReport</name>
    <message>
        <location filename="../reports/ShiftReportDialog.cpp" line="+49"/>
        <source>&amp;Print…</source>
        <translation>&amp;Печать…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print &amp;receipt</source>
        <translation>Печать &amp;чека</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as P&amp;DF…</source>
        <translation>Сохранить как P&amp;DF…</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Save as PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The shift report is saved in %1.</source>
        <translation>Отчёт смены сохранён в %1.</translation>
    </message>
</context>
<context>
    <name>rtf::PageSetup</name>
    <message>
        <location filename="../platform/rtf/PageSetup.cpp" line="+36"/>
        <source>The paper of %1 × %2 mm is not one a printer has: printed on A4.</source>
        <translation>Бумаги размером %1 × %2 мм у принтеров нет: напечатано на A4.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The margins leave no room to print: printed with 10 mm margins.</source>
        <translation>Поля не оставляют места для печати: напечатано с полями 10 мм.</translation>
    </message>
</context>
<context>
    <name>rtf::PagedDocument</name>
    <message>
        <location filename="../platform/rtf/PagedDocument.cpp" line="+285"/>
        <source>Cannot write &quot;%1&quot;: %2.</source>
        <translation>Не удалось записать «%1»: %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot write &quot;%1&quot;.</source>
        <translation>Не удалось записать «%1».</translation>
    </message>
</context>
<context>
    <name>rtf::TemplateFiller</name>
    <message>
        <location filename="../platform/rtf/TemplateFiller.cpp" line="+108"/>
        <source>unknown data set &quot;%1&quot;</source>
        <translation>неизвестный набор данных «%1»</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>data set &quot;%1&quot; has no field &quot;%2&quot;</source>
        <translation>в наборе данных «%1» нет поля «%2»</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>unknown value &quot;%1&quot;</source>
        <translation>неизвестное значение «%1»</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 is inside the block of %2</source>
        <translation>%1 находится внутри блока %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 has no [begin %2] before it</source>
        <translation>перед %1 нет [begin %2]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the block of %1 must begin and end with whole paragraphs or table rows, apart from other blocks</source>
        <translation>блок %1 должен начинаться и заканчиваться целыми абзацами или строками таблицы, отдельно от других блоков</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is never closed by [end %2]</source>
        <translation>%1 не закрыт с помощью [end %2]</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Cannot open the template &quot;%1&quot;: %2</source>
        <translation>Не удаётся открыть шаблон «%1»: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Template &quot;%1&quot;: %2</source>
        <translation>Шаблон «%1»: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Не удаётся записать «%1»: %2</translation>
    </message>
</context>
<context>
    <name>ui::Application</name>
    <message>
        <location filename="../platform/ui/Application.cpp" line="+45"/>
        <source>The database did not carry out the command, so it was not finished. Check that the database server is running, then try again.</source>
        <translation>База данных не выполнила команду, поэтому она не завершена. Проверьте, что сервер базы данных работает, затем повторите.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>ui::DatabaseTrouble</name>
    <message>
        <location filename="../platform/ui/DatabaseTrouble.cpp" line="+13"/>
        <source>The shop&apos;s database is read-only: nothing done at the counter can be stored. Give the user who runs Dialnook write permission on the database file and its folder, then try again.</source>
        <translation>База данных магазина доступна только для чтения: ничего из сделанного на кассе нельзя сохранить. Дайте пользователю, под которым работает Dialnook, право записи в файл базы и его папку, затем попробуйте снова.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The disk holding the shop is full: nothing more can be stored until there is room. What was stored before is whole. Free some space on that disk, then try again.</source>
        <translation>Диск магазина заполнен: больше ничего нельзя сохранить, пока не освободится место. Сохранённое ранее цело. Освободите место на этом диске, затем попробуйте снова.</translation>
    </message>
</context>
<context>
    <name>ui::GridFooter</name>
    <message>
        <location filename="../platform/ui/GridFooter.cpp" line="+35"/>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
</context>
<context>
    <name>ui::MessageBoxes</name>
    <message>
        <location filename="../platform/ui/MessageBoxes.cpp" line="+132"/>
        <source>The command could not be finished. Try it again; if it fails again, tell the shop&apos;s support what the details say.</source>
        <translation>Не удалось завершить команду. Повторите её; если снова не получится, сообщите поддержке салона то, что написано в подробностях.</translation>
    </message>
</context>
<context>
    <name>ui::PagePreview</name>
    <message>
        <location filename="../platform/ui/PagePreview.cpp" line="+29"/>
        <source>Print preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Zoom:</source>
        <translation>&amp;Масштаб:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>150%</source>
        <translation>150%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>200%</source>
        <translation>200%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Page width</source>
        <translation>По ширине страницы</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Page height</source>
        <translation>По высоте страницы</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Whole page</source>
        <translation>Страница целиком</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fit &amp;width</source>
        <translation>По &amp;ширине</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fit the page&apos;s width</source>
        <translation>Уместить ширину страницы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit p&amp;age</source>
        <translation>Стр&amp;аница целиком</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fit the whole page</source>
        <translation>Показать страницу целиком</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First page</source>
        <translation>Первая страница</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last page</source>
        <translation>Последняя страница</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No printer is installed.</source>
        <translation>Принтер не установлен.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as P&amp;DF</source>
        <translation>Сохранить в P&amp;DF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>of %1</source>
        <translation>из %1</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Cannot print on &quot;%1&quot;.</source>
        <translation>Не удалось напечатать на «%1».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save as PDF</source>
        <translation>Сохранить в PDF</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The document is saved in %1.</source>
        <translation>Документ сохранён в %1.</translation>
    </message>
</context>
<context>
    <name>ui::ProgressWindow</name>
    <message>
        <location filename="../platform/ui/ProgressWindow.cpp" line="+47"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stopping…</source>
        <translation>Остановка…</translation>
    </message>
</context>
<context>
    <name>ui::PropStorage</name>
    <message>
        <location filename="../platform/ui/PropStorage.cpp" line="+55"/>
        <source>The settings file could not be read, so the window opens at its usual place.</source>
        <translation>Не удалось прочитать файл настроек, поэтому окно открывается на обычном месте.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The window&apos;s place could not be kept in the settings file; it opens at its usual place next time. Check that the shop&apos;s folder can be written.</source>
        <translation>Не удалось сохранить положение окна в файле настроек; в следующий раз оно откроется на обычном месте. Проверьте, что в папку салона можно записывать.</translation>
    </message>
</context>
<context>
    <name>ui::UnsavedChanges</name>
    <message>
        <location filename="../platform/ui/UnsavedChanges.cpp" line="+72"/>
        <source>Save changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
</context>
</TS>
