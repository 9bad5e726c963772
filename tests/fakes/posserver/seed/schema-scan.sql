-- Scan-payment transactions as the server logs them: one row a payment
-- through a wallet channel, its payment and posting statuses, and whether a
-- check of it succeeds (stays_failed 'T': the channel still reports failure).
CREATE TABLE pos_scan_pay (
  id INTEGER PRIMARY KEY,
  hotel_group_id VARCHAR(255),
  hotel_id VARCHAR(255),
  create_date VARCHAR(255),
  scan_channel VARCHAR(255),
  rsv_no VARCHAR(255),
  descript VARCHAR(255),
  fee VARCHAR(255),
  trade_no VARCHAR(255),
  refund_id VARCHAR(255),
  pay_status VARCHAR(255),
  account_status VARCHAR(255),
  empno VARCHAR(255),
  stays_failed VARCHAR(255) DEFAULT 'F'
);
